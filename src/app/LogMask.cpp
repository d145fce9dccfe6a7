#include "app/LogMask.h"

#include "core/Amf.h"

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

} // namespace logmask_detail

const std::string& maskedValue()
{
    static const std::string mask = "********";
    return mask;
}

bool isSecretKey(const std::string& name)
{
    const std::string key = logmask_detail::lowered(name);
    return key == "token" || key == "resetcode" || key == "key" || key == "mobiletoken" ||
           key == "bugreporttoken" || key.find("password") != std::string::npos;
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

std::string maskCommandLine(const std::string& text)
{
    static const std::string key = "token=";
    std::string out;
    size_t pos = 0;
    for (;;) {
        const size_t at = text.find(key, pos);
        if (at == std::string::npos) {
            out.append(text, pos, std::string::npos);
            return out;
        }
        const size_t valueStart = at + key.size();
        out.append(text, pos, valueStart - pos);
        size_t end = text.find_first_of(";\n", valueStart);
        if (end == std::string::npos)
            end = text.size();
        out += maskedValue();
        pos = end;
    }
}

std::string describeTypedText(const std::string& text)
{
    return "[" + std::to_string(text.size()) + " bytes]";
}

} // namespace Log
} // namespace Vesku
