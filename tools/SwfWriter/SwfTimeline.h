#pragma once

// A timeline of tags: the body of a movie or of a DefineSprite. It keeps
// the tags in order with their record headers' options, so that a test can
// give a tag a wrong declared length or a long header on purpose.

#include "SwfBits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace swfwriter {

// Tag codes of the SWF format written by this library.
enum TagCode : uint16_t {
    kEnd = 0,
    kShowFrame = 1,
    kDefineShape = 2,
    kRemoveObject = 5,
    kDefineBits = 6,
    kJpegTables = 8,
    kSetBackgroundColor = 9,
    kDoAction = 12,
    kDefineSound = 14,
    kDefineBitsLossless = 20,
    kDefineBitsJpeg2 = 21,
    kDefineShape2 = 22,
    kPlaceObject2 = 26,
    kRemoveObject2 = 28,
    kDefineShape3 = 32,
    kDefineBitsJpeg3 = 35,
    kDefineBitsLossless2 = 36,
    kDefineSprite = 39,
    kFrameLabel = 43,
    kExportAssets = 56,
    kImportAssets = 57,
    kDoInitAction = 59,
    kFileAttributes = 69,
    kPlaceObject3 = 70,
    kSymbolClass = 76,
    kDoAbc = 82,
    kDefineShape4 = 83,
};

struct Tag {
    uint16_t code = 0;
    std::vector<uint8_t> payload;
    // Added to the payload's length in the record header (damage on purpose).
    int32_t lengthDelta = 0;
    // The long header form (32-bit length) even for a short payload.
    bool longHeader = false;
};

// The fields of PlaceObject2 and PlaceObject3; unset optionals are left out.
struct Placement {
    uint16_t depth = 1;
    std::optional<uint16_t> characterId;
    bool move = false; // modify (or, with a character, replace) what is at depth
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<uint16_t> ratio;
    std::string name; // instance name; empty: none
    std::optional<uint16_t> clipDepth;
    // PlaceObject3 only.
    std::string className;
    std::optional<uint8_t> blendMode;
    std::optional<uint8_t> bitmapCache;
    std::optional<uint8_t> visible;
    std::optional<Rgba> backgroundColor;
    std::vector<uint8_t> filterList; // FILTERLIST bytes, count included; empty: none
    // Both: CLIPACTIONS bytes (the record's reserved word included); empty: none.
    std::vector<uint8_t> clipActions;
};

class Timeline {
public:
    // Any tag, payload as given.
    void tag(uint16_t code, std::vector<uint8_t> payload);

    void placeObject2(const Placement& p);
    void placeObject3(const Placement& p);
    void removeObject2(uint16_t depth);
    void frameLabel(const std::string& name, bool namedAnchor = false);
    void showFrame();
    // Frame actions: an AVM1 action record stream (ActionEnd included).
    void doAction(const std::vector<uint8_t>& actions);

    // Damage to the last tag added: its record header declares lengthDelta
    // more (negative: fewer) bytes than the payload holds.
    void damageLastTag(int32_t lengthDelta);
    // The last tag added gets the long header form.
    void longHeaderOnLastTag();

    // ShowFrame tags so far.
    uint16_t frameCount() const { return frames_; }
    const std::vector<Tag>& tags() const { return tags_; }

protected:
    std::vector<Tag> tags_;
    uint16_t frames_ = 0;
};

// Record header and payload of a tag as they go into the file.
void writeTag(ByteWriter& w, const Tag& t);

} // namespace swfwriter
