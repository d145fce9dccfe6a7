#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

// An 8-bit RGBA PNG of the given size; `pixel` gives each pixel as
// 0xRRGGBBAA.
std::string encodeRgbaPng(int width, int height, const std::function<uint32_t(int x, int y)>& pixel);

} // namespace testsupport
