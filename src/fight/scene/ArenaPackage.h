#pragma once

#include "core/PlistDictionary.h"
#include "core/XMLNode.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCData;
}

// What an arena package holds (a tar of "arena.c4bpp.pvr.ccz",
// "arena.c4bpp.pvr.plist" and "arena.xml"), read from the downloaded bytes.
// The package is outside input: members are taken by exact name only, a
// missing or unreadable member is left empty, and the layout is read with
// bounded counts and finite numbers.
class ArenaPackage {
public:
    // One "Layer" of the layout.
    struct Layer {
        std::string file;
        std::string type;
        float x = 0.0f;
        float y = 0.0f;
        float anchorX = 0.0f;
        float anchorY = 0.0f;
    };
    // The "Arena" element read into numbers. A width or height that reads as
    // 0 becomes 1060 or 374.
    struct Layout {
        float width = DefaultWidth;
        float height = DefaultHeight;
        std::vector<Layer> layers;
    };

    static constexpr float DefaultWidth = 1060.0f;
    static constexpr float DefaultHeight = 374.0f;
    // Layers read at most; the rest of a longer layout is ignored.
    static constexpr size_t MaxLayers = 4096;
    // Coordinates beyond this magnitude are clamped to it.
    static constexpr float MaxCoordinate = 1.0e6f;

    static const std::string& atlasMember();
    static const std::string& framesMember();
    static const std::string& layoutMember();

    // The members of the package; each empty when missing or broken.
    static ArenaPackage read(const std::shared_ptr<cocos2d::CCData>& data);
    // The layout of an "Arena" element; the empty node gives the default
    // size and no layers.
    static Layout readLayout(const XMLNode& arena);
    // A decimal text read as C's atof reads it, then made finite and bounded.
    static float readNumber(const char* text);

    std::shared_ptr<cocos2d::CCData> atlas;
    PlistDictionaryPtr frames;
    XMLNode layout;
};
