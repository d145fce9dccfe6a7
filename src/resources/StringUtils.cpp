#include "resources/StringUtils.h"

#include <cctype>

namespace stringutils_detail {

bool isSpaceByte(unsigned char c)
{
    return std::isspace(c) != 0;
}

// The whole character is tested: a test of its low byte alone would take
// letters such as Cyrillic "Р" (U+0420) for a blank.
bool isSpaceChar(wchar_t c)
{
    return c >= 0 && c < 0x80 && std::isspace(static_cast<unsigned char>(c)) != 0;
}

template <typename Str>
Str extractTagValueT(const Str& text, const Str& key, const Str& terminators)
{
    using Char = typename Str::value_type;
    const Char openPair[] = {Char('['), Char('('), Char(0)};
    const Char closePair[] = {Char(')'), Char(']'), Char(0)};
    const Char openers[] = {Char('('), Char('['), Char(0)};

    const size_t at = text.find(key);
    if (at == Str::npos)
        return Str();
    const size_t start = at + key.size();
    if (start >= text.size())
        return Str();
    size_t end = text.find_first_of(terminators, start);
    if (end == Str::npos)
        end = text.size();
    Str value = text.substr(start, end - start);

    if (value.size() >= 2) {
        const size_t open = value.find(openPair);
        if (open != Str::npos) {
            const size_t close = value.find(closePair);
            if (close != Str::npos) {
                // A ")]" before the "[(" leaves everything after the "[(".
                if (close < open)
                    return value.substr(open + 2);
                return value.substr(open + 2, close - open - 2);
            }
            // A terminator inside the brackets (a comma in a list) cut the
            // value short: look for the brackets in the whole text instead.
            const size_t j = text.find_first_of(openers, start);
            const size_t e = text.find_first_of(closePair, start);
            if (j != Str::npos && e != Str::npos && e > j) {
                if (j + 2 >= e)
                    return Str();
                return text.substr(j + 2, e - j - 2);
            }
        }
    }
    return value;
}

} // namespace stringutils_detail

std::string& trim(std::string& text)
{
    size_t end = text.size();
    while (end > 0 && stringutils_detail::isSpaceByte(static_cast<unsigned char>(text[end - 1])))
        --end;
    text.erase(end);
    size_t begin = 0;
    while (begin < text.size() && stringutils_detail::isSpaceByte(static_cast<unsigned char>(text[begin])))
        ++begin;
    text.erase(0, begin);
    return text;
}

std::wstring& trimW(std::wstring& text)
{
    size_t end = text.size();
    while (end > 0 && stringutils_detail::isSpaceChar(text[end - 1]))
        --end;
    text.erase(end);
    size_t begin = 0;
    while (begin < text.size() && stringutils_detail::isSpaceChar(text[begin]))
        ++begin;
    text.erase(0, begin);
    return text;
}

std::string popToken(std::string& text, char separator)
{
    const size_t at = text.find(separator);
    std::string head = text.substr(0, at);
    if (at == std::string::npos)
        text.clear();
    else
        text.erase(0, at + 1);
    return head;
}

std::string extractTagValue(const std::string& text, const std::string& key,
                            const std::string& terminators)
{
    return stringutils_detail::extractTagValueT(text, key, terminators);
}

std::wstring extractTagValueW(const std::wstring& text, const std::wstring& key,
                              const std::wstring& terminators)
{
    return stringutils_detail::extractTagValueT(text, key, terminators);
}

std::string directoryOfPath(const std::string& path)
{
    const size_t at = path.find_last_of("/\\");
    if (at == std::string::npos)
        return std::string();
    return path.substr(0, at);
}
