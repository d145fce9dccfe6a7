#pragma once

#include "engine/CCPoint.h"
#include "engine/CCRectangle.h"
#include "engine/CCSize.h"

#include <string>
#include <vector>

namespace cocos2d {

// Readers of the brace form used by atlas property lists: "{x,y}" for points
// and sizes, "{{x,y},{w,h}}" for rectangles. Anything malformed reads as zero.

// True when the text holds "{first,second}" with two non-empty parts (filled
// into parts); otherwise parts is emptied.
bool splitBracedPair(const char* text, std::vector<std::string>& parts);
bool splitBracedPair(const std::string& text, std::vector<std::string>& parts);

CCPoint pointFromString(const std::string& text);
CCSize sizeFromString(const std::string& text);
CCRectangle rectFromString(const std::string& text);

} // namespace cocos2d
