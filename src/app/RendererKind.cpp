#include "app/RendererKind.h"

#include <algorithm>
#include <cctype>

namespace RendererKind {

bool isSoftware(const std::string& renderer)
{
    std::string lower = renderer;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    static const char* const kSoftware[] = {
        "llvmpipe",          "softpipe",    "swrast",     "software rasterizer", "software renderer",
        "mesa offscreen",    "swiftshader", "lavapipe",   "gdi generic",         "basic render driver",
        "apple software",
    };
    for (const char* word : kSoftware)
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

bool wantsMultisampling(const std::string& renderer)
{
    const bool named = std::any_of(renderer.begin(), renderer.end(), [](unsigned char c) { return !std::isspace(c); });
    return named && !isSoftware(renderer);
}

} // namespace RendererKind
