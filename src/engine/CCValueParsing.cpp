#include "engine/CCValueParsing.h"

#include <cstdlib>

namespace cocos2d {

namespace valueparsing_detail {

// Leading blanks skipped, reading stops at the first character that does not
// fit, no number at all reads as 0.
float readFloat(const std::string& s)
{
    return float(std::strtod(s.c_str(), nullptr));
}

} // namespace valueparsing_detail

bool splitBracedPair(const std::string& text, std::vector<std::string>& parts)
{
    parts.clear();
    if (text.empty())
        return false;
    const size_t open = text.find('{');
    if (open == std::string::npos)
        return false;
    const size_t close = text.find('}', open + 1);
    if (close == std::string::npos)
        return false;
    const std::string content = text.substr(open + 1, close - open - 1);
    if (content.empty() || content.find('{') != std::string::npos)
        return false;

    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t comma = content.find(',', start);
        pieces.push_back(content.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty())
        return false;
    parts = std::move(pieces);
    return true;
}

bool splitBracedPair(const char* text, std::vector<std::string>& parts)
{
    if (!text) {
        parts.clear();
        return false;
    }
    return splitBracedPair(std::string(text), parts);
}

CCPoint pointFromString(const std::string& text)
{
    std::vector<std::string> parts;
    if (!splitBracedPair(text, parts))
        return CCPointZero;
    return CCPoint(valueparsing_detail::readFloat(parts[0]), valueparsing_detail::readFloat(parts[1]));
}

CCSize sizeFromString(const std::string& text)
{
    std::vector<std::string> parts;
    if (!splitBracedPair(text, parts))
        return CCSizeZero;
    return CCSize(valueparsing_detail::readFloat(parts[0]), valueparsing_detail::readFloat(parts[1]));
}

CCRectangle rectFromString(const std::string& text)
{
    const size_t open = text.find('{');
    if (open == std::string::npos)
        return CCRectangleZero;
    size_t close = open;
    for (int i = 0; i < 3; ++i) {
        close = text.find('}', close + 1);
        if (close == std::string::npos)
            return CCRectangleZero;
    }
    const std::string content = text.substr(open + 1, close - open - 1);

    const size_t firstClose = content.find('}');
    if (firstClose == std::string::npos)
        return CCRectangleZero;
    const size_t comma = content.find(',', firstClose + 1);
    if (comma == std::string::npos)
        return CCRectangleZero;

    std::vector<std::string> origin;
    std::vector<std::string> size;
    if (!splitBracedPair(content.substr(0, comma), origin) || !splitBracedPair(content.substr(comma + 1), size))
        return CCRectangleZero;
    return CCRectangle(valueparsing_detail::readFloat(origin[0]), valueparsing_detail::readFloat(origin[1]),
                       valueparsing_detail::readFloat(size[0]), valueparsing_detail::readFloat(size[1]));
}

} // namespace cocos2d
