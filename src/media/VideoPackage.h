#pragma once

#include "core/PlistDictionary.h"
#include "engine/CCPoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace cocos2d {
class CCData;
}

// The contents of a frame video package ("_flv.tar"): the atlas image
// member, its description and the "offset" the description's "metadata"
// names, plus the naming rules of the package's keys and frames. Reads only
// inside the package bytes; never throws for bad input.
struct VideoPackage {
    // The atlas image ("atlas.PNG" or "atlas.pvr.ccz"); null when missing.
    std::shared_ptr<cocos2d::CCData> image;
    // The parsed "atlas.plist"; null when missing.
    PlistDictionaryPtr atlas;
    // The description's "offset", when it holds two finite numbers.
    std::optional<cocos2d::CCPoint> offset;

    static VideoPackage read(const std::shared_ptr<cocos2d::CCData>& archive, bool usePng);

    // "atlas.PNG" when usePng, else "atlas.pvr.ccz".
    static const std::string& imageMember(bool usePng);
    // The texture-cache key of the package's atlas: the URL without the
    // extension of its file name (the last "." after the last "/"), then
    // "/" and the image member's name.
    static std::string textureKey(const std::string& url, bool usePng);
    // The frames' base name: the URL up to its last "_flv.tar", then the
    // part after its last "/"; none when the URL holds no "_flv.tar".
    static std::optional<std::string> baseName(const std::string& url);
    // prefix + (index + 1) with at least four digits + ".png".
    static std::string frameName(const std::string& prefix, int32_t index);
    // "x;y": two decimal numbers (blanks around each allowed), both finite;
    // anything else gives none.
    static std::optional<cocos2d::CCPoint> parseOffset(const std::string& text);
};
