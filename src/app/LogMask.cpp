#include "app/LogMask.h"

#include "core/Amf.h"
#include "core/AmfLogText.h"

#include <cctype>

namespace Vesku {
namespace Log {

namespace logmask_detail {

std::string lowered(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void maskInPlace(core::Amf& value)
{
    if (!value.isArray())
        return;
    for (auto& member : value.members()) {
        if (isSecretKey(member.first))
            member.second = core::Amf(maskedValue());
        else
            maskInPlace(member.second);
    }
    for (auto& element : value.dense())
        maskInPlace(element);
}

struct ValueKey {
    const char* key;        // lower case
    const char* terminators; // where the value ends
};

// Each value after one of the keys (found in any letter case) replaced by
// the mask.
std::string maskAfterKeys(const std::string& text, const ValueKey* keys, size_t keyCount)
{
    const std::string low = lowered(text);
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t at = std::string::npos;
        const ValueKey* found = nullptr;
        for (size_t k = 0; k < keyCount; ++k) {
            const size_t p = low.find(keys[k].key, pos);
            if (p < at) {
                at = p;
                found = &keys[k];
            }
        }
        if (!found) {
            out.append(text, pos, std::string::npos);
            return out;
        }
        const size_t valueStart = at + std::char_traits<char>::length(found->key);
        out.append(text, pos, valueStart - pos);
        size_t end = text.find_first_of(found->terminators, valueStart);
        if (end == std::string::npos)
            end = text.size();
        out += maskedValue();
        pos = end;
    }
}

bool isNameByte(unsigned char c)
{
    return std::isalnum(c) || c == '_' || c == '-' || c == '[' || c == ']';
}

// Names that carry a secret in free text: the secret member names, and
// cookie headers and the account cookies by name.
bool isSecretTextName(std::string name)
{
    while (!name.empty() && name.front() == '-')
        name.erase(0, 1);
    const std::string low = lowered(name);
    return isSecretKey(name) || low == "cookie" || low == "set-cookie" || low == "account" || low == "user";
}

// Every "name=value", "name: value" or "\"name\":\"value\"" whose name is a
// secret's, with the value masked; a cookie header's value up to the end of
// its line.
std::string maskText(const std::string& text)
{
    std::string out;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!isNameByte(c)) {
            out += text[i++];
            continue;
        }
        size_t j = i;
        while (j < n && isNameByte(static_cast<unsigned char>(text[j])))
            ++j;
        const std::string name = text.substr(i, j - i);
        size_t k = j;
        if (k < n && (text[k] == '"' || text[k] == '\''))
            ++k;
        while (k < n && text[k] == ' ')
            ++k;
        if (k < n && (text[k] == '=' || text[k] == ':') && isSecretTextName(name)) {
            ++k;
            while (k < n && (text[k] == ' ' || text[k] == '"' || text[k] == '\''))
                ++k;
            out.append(text, i, k - i);
            const std::string low = lowered(name);
            const char* ends = (low == "cookie" || low == "set-cookie") ? "\r\n" : "&;, \t\r\n\"'<>";
            size_t end = text.find_first_of(ends, k);
            if (end == std::string::npos)
                end = n;
            out += maskedValue();
            i = end;
            continue;
        }
        out.append(text, i, j - i);
        i = j;
    }
    return out;
}

} // namespace logmask_detail

const std::string& maskedValue()
{
    static const std::string mask = "********";
    return mask;
}

bool isSecretKey(const std::string& name) { return isSecretName(name); }

bool isSecretName(std::string_view name)
{
    // Compared in lower case without making a lowered copy: the log text of
    // every server message asks this of each member name.
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    const auto equals = [&](std::string_view word) {
        if (name.size() != word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (lower(name[i]) != word[i])
                return false;
        return true;
    };
    const auto startsAt = [&](size_t at, std::string_view word) {
        if (name.size() - at < word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (lower(name[at + i]) != word[i])
                return false;
        return true;
    };
    if (equals("token") || equals("resetcode") || equals("key") || equals("mobiletoken") ||
        equals("bugreporttoken") || startsAt(0, "setcookie["))
        return true;
    for (size_t at = 0; at + 8 <= name.size(); ++at)
        if (startsAt(at, "password"))
            return true;
    return false;
}

std::string maskValue(const std::string& name, const std::string& value)
{
    return isSecretKey(name) ? maskedValue() : value;
}

core::Amf maskSecrets(const core::Amf& value)
{
    core::Amf copy = value;
    logmask_detail::maskInPlace(copy);
    return copy;
}

std::string maskedLogText(const core::Amf& value) { return maskedLogText(value, core::Amf::LogTextCap); }

std::string maskedLogText(const core::Amf& value, size_t maxBytes)
{
    core::LogTextMask mask;
    mask.isSecret = &isSecretName;
    mask.text = maskedValue();
    return core::maskedLogText(value, maxBytes, mask);
}

std::string maskCommandLine(const std::string& text)
{
    // The login token may hold blanks and ends only at a semicolon or a line
    // feed; the cookie options end like every other key option.
    static const logmask_detail::ValueKey keys[] = {
        {"token=", ";\n"}, {"--account=", " ,;\n"}, {"--user=", " ,;\n"}};
    return logmask_detail::maskAfterKeys(text, keys, sizeof(keys) / sizeof(keys[0]));
}

std::string describeUndecodable(const uint8_t* data, size_t size, size_t maxPrefix)
{
    std::string out = "[" + std::to_string(size) + " bytes]";
    if (!data || size == 0 || maxPrefix == 0)
        return out;
    size_t shown = size < maxPrefix ? size : maxPrefix;
    for (size_t i = 0; i < shown; ++i) {
        const uint8_t c = data[i];
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return out;
        if (c == 0x7F)
            return out;
    }
    // Never cut a UTF-8 sequence in two.
    while (shown > 0 && shown < size && (data[shown] & 0xC0) == 0x80)
        --shown;
    out += " ";
    out += logmask_detail::maskText(std::string(reinterpret_cast<const char*>(data), shown));
    if (shown < size)
        out += "...";
    return out;
}

std::string describeTypedText(const std::string& text)
{
    return "[" + std::to_string(text.size()) + " bytes]";
}

} // namespace Log
} // namespace Vesku
