#pragma once

// A small SWF reader for tests, written apart from the player and from the
// project's writer: header, the tag stream with every record header checked
// against its container, DefineSprite bodies, the display list of every
// frame (PlaceObject2/3, RemoveObject2, FrameLabel), ExportAssets,
// SymbolClass, the fill styles and edges of DefineShape 1 to 3 and the
// pixels of DefineBitsLossless/Lossless2. Damaged input gives ok == false
// with an error text, never a read outside the bytes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct SwfPlaced {
    uint16_t characterId = 0;
    std::string name;
    int blendMode = 0;
    int32_t x = 0, y = 0; // translation, twips
};

struct SwfFrame {
    std::string label;
    std::map<uint16_t, SwfPlaced> displayList; // by depth, after the frame's tags
};

struct SwfTimelineWalk {
    uint16_t declaredFrames = 0;
    std::vector<SwfFrame> frames; // one per ShowFrame
    std::vector<uint16_t> tagCodes;
};

// A LINESTYLE or LINESTYLE2 record; flags are LINESTYLE2's 16 flag bits
// (start cap, join, has fill, no h/v scale, pixel hinting, reserved,
// no close, end cap, from the most significant bit).
struct SwfLineInfo {
    uint16_t width = 0;
    uint32_t color = 0; // 0xAARRGGBB; a solid stroke fill's colour
    uint16_t flags = 0;
    uint16_t miterLimit = 0;
    bool filled = false;
};

struct SwfShapeInfo {
    uint16_t code = 0;
    int32_t bounds[4] = {0, 0, 0, 0};
    int32_t edgeBounds[4] = {0, 0, 0, 0}; // DefineShape4
    uint8_t shape4Flags = 0;               // DefineShape4
    std::vector<uint16_t> bitmapFills;
    std::vector<uint32_t> solidFills; // 0xAARRGGBB, every style array in order
    std::vector<SwfLineInfo> lines;   // every style array in order
    int newStyleArrays = 0;           // StyleChange records with new arrays
    int edges = 0;
};

struct SwfBitmapInfo {
    uint16_t code = 0;
    int format = 0;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, alpha as stored (premultiplied in Lossless2)
    std::vector<uint8_t> jpeg;    // JPEG kinds: the stream as stored
    std::vector<uint8_t> alpha;   // DefineBitsJPEG3: the inflated alpha plane
};

struct SwfWalk {
    bool ok = false;
    std::string error;
    std::string signature;
    int version = 0;
    uint32_t fileLength = 0;
    size_t movieLength = 0; // header + inflated body
    int32_t frameRect[4] = {0, 0, 0, 0};
    double frameRate = 0;
    uint16_t frameCount = 0;
    bool endTag = false;
    std::vector<uint16_t> rootTagCodes;
    SwfTimelineWalk root;
    std::map<uint16_t, SwfTimelineWalk> sprites;
    std::map<uint16_t, SwfShapeInfo> shapes;
    std::map<uint16_t, SwfBitmapInfo> bitmaps;
    std::map<std::string, uint16_t> exports;
    std::map<std::string, uint16_t> symbolClasses;
    std::vector<uint8_t> jpegTables;
    std::map<uint16_t, std::vector<uint8_t>> sounds; // DefineSound payloads after the id
    std::vector<std::vector<uint8_t>> abcBlocks;     // DoABC payloads as stored
};

SwfWalk walkSwf(const std::string& bytes);

// The character placed under an instance name in a sprite's frame: the
// frame with that label, or the first frame for an empty label.
std::optional<uint16_t> swfChild(const SwfWalk& w, uint16_t spriteId, const std::string& name,
                                 const std::string& label = std::string());
// A dotted path from a class-linked symbol through instance names
// ("Loc.maps.part1.back"); labels are not part of it (first frames).
std::optional<uint16_t> swfPath(const SwfWalk& w, const std::string& path);
// The labels of a sprite's frames, in order.
std::vector<std::string> swfLabels(const SwfWalk& w, uint16_t spriteId);

} // namespace testsupport
