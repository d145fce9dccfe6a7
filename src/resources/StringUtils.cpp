#include "resources/StringUtils.h"

#include "app/Locale.h"
#include "core/SafeFormat.h"
#include "core/XMLNode.h"
#include "engine/CCTextConversion.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include <strings.h>
#include <sys/stat.h>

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


namespace stringutils_detail {

// Lower-case letters and their capitals at the same positions; a later pair
// would overwrite an earlier one.
const wchar_t* const upperTableFrom =
    L"abcdefghijklmnopqrstuvwxyz"
    L"абвгдежзийклмнопрстуфхцчшщъыьэюяё"
    L"äöüñçàâãæéèêëîïôõœùûáčďěňóřšťúůýžąćęłńśźżğíş"
    L"ÿı";
const wchar_t* const upperTableTo =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    L"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁ"
    L"ÄÖÜÑÇÀÂÃÆÉÈÊËÎÏÔÕŒÙÛÁČĎĚŇÓŘŠŤÚŮÝŽĄĆĘŁŃŚŹŻĞÍŞ"
    L"Ÿİ";

const std::unordered_map<wchar_t, wchar_t>& upperTable()
{
    static const std::unordered_map<wchar_t, wchar_t> table = [] {
        std::unordered_map<wchar_t, wchar_t> t;
        const std::wstring from = upperTableFrom;
        const std::wstring to = upperTableTo;
        for (size_t i = 0; i < from.size() && i < to.size(); ++i)
            t[from[i]] = to[i];
        return t;
    }();
    return table;
}

} // namespace stringutils_detail

void splitStringInto(const std::string& text, char delimiter, std::vector<std::string>& pieces)
{
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t at = text.find(delimiter, pos);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(pos));
            return;
        }
        pieces.push_back(text.substr(pos, at - pos));
        pos = at + 1;
    }
}

std::vector<std::string> splitString(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    splitStringInto(text, delimiter, pieces);
    return pieces;
}

std::string replaceAll(const std::string& text, const std::string& pattern, const std::string& replacement)
{
    if (pattern.empty())
        return text;
    std::string result;
    size_t pos = 0;
    for (;;) {
        const size_t at = text.find(pattern, pos);
        if (at == std::string::npos)
            break;
        result.append(text, pos, at - pos);
        result += replacement;
        pos = at + pattern.size();
    }
    result.append(text, pos, std::string::npos);
    return result;
}

std::wstring toUpperW(const std::wstring& text)
{
    const auto& table = stringutils_detail::upperTable();
    std::wstring result = text;
    for (auto& c : result) {
        const auto found = table.find(c);
        if (found != table.end())
            c = found->second;
    }
    return result;
}

std::string toUpper(const std::string& text)
{
    return cocos2d::wideToUtf8(toUpperW(cocos2d::utf8ToWide(text)));
}

std::string toLower(const std::string& text)
{
    std::string result = text;
    for (auto& c : result)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string formatFloat(double value, int decimals)
{
    const std::string format = safeFormat("%s.%if", "%", decimals);
    return safeFormat(format, value);
}

std::string formatTimeInterval(int seconds, bool shortUnits, int maxUnits)
{
    if (seconds < 1)
        return shortUnits ? "0" + localizeText("с") : "0 " + localizeText("сек");

    struct Unit {
        int seconds;
        const char* longName;
        const char* shortName;
    };
    static const Unit units[] = {
        {86400, "д.", "д"},
        {3600, "ч.", "ч"},
        {60, "мин.", "м"},
        {1, "сек.", "с"},
    };
    const std::string separator = shortUnits ? "" : " ";
    std::string result;
    int rest = seconds;
    int limit = maxUnits;
    for (const auto& unit : units) {
        const int n = rest / unit.seconds;
        rest %= unit.seconds;
        if (n > 0)
            result += safeFormat("%i", n) + separator + localizeText(shortUnits ? unit.shortName : unit.longName);
        if (!result.empty()) {
            if (limit == 1)
                break;
            result += separator;
            limit = 1;
        }
    }
    return result;
}

std::vector<int32_t> splitFlags(int32_t mask)
{
    std::vector<int32_t> flags;
    if (mask < 0)
        return flags;
    for (int bit = 0; bit < 31; ++bit)
        if (mask & (int32_t(1) << bit))
            flags.push_back(int32_t(1) << bit);
    return flags;
}

std::string getFileBaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return removeExtension(name);
}

std::string removeExtension(const std::string& name)
{
    return name.substr(0, name.find('.'));
}

void removeDirectoryTree(const std::string& path)
{
    std::error_code ignored;
    // symlink_status: a link is removed itself, never what it points at.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
        std::filesystem::remove_all(path, ignored);
    ::mkdir(path.c_str(), 0777);
}

std::string getXmlAttribute(const XMLNode& element, const std::string& name, const std::string& defaultValue)
{
    const int count = element.nAttribute();
    for (int i = 0; i < count; ++i) {
        const XMLNode::Attribute attribute = element.getAttribute(i);
        if (attribute.name && strcasecmp(attribute.name, name.c_str()) == 0)
            return attribute.value ? std::string(attribute.value) : defaultValue;
    }
    return defaultValue;
}
