#include "player/TargetObjectVO.h"

#include "resources/StringUtils.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace targetobject_detail {

bool readFloat(const std::string& text, float& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0')
        return false;
    value = parsed;
    return true;
}

} // namespace targetobject_detail

std::string TargetObjectVO::tagValue(const std::string& text, const std::string& key)
{
    std::string value = extractTagValue(text, key, ",{}");
    return trim(value);
}

bool TargetObjectVO::readInt(const std::string& text, int32_t& value)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return false;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return false;
    }
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < std::numeric_limits<int32_t>::min() ||
        parsed > std::numeric_limits<int32_t>::max())
        return false;
    value = int32_t(parsed);
    return true;
}

void TargetObjectVO::parse(const std::string& text)
{
    type = tagValue(text, "type:");
    subType = tagValue(text, "subType:");
    status = tagValue(text, "status:");
    action = tagValue(text, "action:");
    if (subType == "buyInNonGlobalStore")
        action = "buy";
    readInt(tagValue(text, "src:"), src);
    targetobject_detail::readFloat(tagValue(text, "iconX:"), iconX);
    targetobject_detail::readFloat(tagValue(text, "iconY:"), iconY);
    std::string rest = tagValue(text, "id:");
    while (!rest.empty()) {
        std::string piece = popToken(rest, '/');
        trim(piece);
        if (piece.empty())
            continue;
        int32_t value = 0;
        ids.push_back(readInt(piece, value) ? value : 0);
    }
    if (ids.size() == 1)
        id = ids.front();
}

void TargetShopAreaLinkVO::parse(const std::string& text)
{
    TargetObjectVO::parse(text);
    type = "areaLink";
    status = "use";
    readInt(tagValue(text, "npcAreaLinkId:"), src);
}
