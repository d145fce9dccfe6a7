#pragma once
// Fonts, texts and buttons for test movies: DefineFont2 payloads with
// outlines from a TrueType font (read through FreeType) or plain boxes,
// DefineText and DefineText2 glyph runs, DefineEditText with every field,
// CSMTextSettings, DefineButton and DefineButton2 with their records and
// condition actions, and DefineButtonSound.
#include "SwfBits.h"
#include "SwfShape.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace swfwriter {

class Timeline;

enum TextTagCode : uint16_t {
    kDefineButton = 7,
    kDefineText = 11,
    kDefineButtonSound = 17,
    kDefineText2 = 33,
    kDefineButton2 = 34,
    kDefineEditText = 37,
    kDefineFont2 = 48,
    kCsmTextSettings = 74,
};

// The TrueType font the test movies take their outlines from.
extern const char* const kDejaVuSansPath;

struct FontGlyph {
    uint16_t code = 0;
    Shape outline; // em square of 1024 units, y down, origin on the baseline
    int16_t advance = 0;
};

struct Font {
    std::string name = "Test Sans";
    bool bold = false;
    bool italic = false;
    std::vector<FontGlyph> glyphs;
    int16_t ascent = 900;
    int16_t descent = 200;
    int16_t leading = 0;
    // (code, code, adjustment) kerning pairs.
    std::vector<std::tuple<uint16_t, uint16_t, int16_t>> kerning;

    // The glyph index of a code, -1 when the font has none.
    int indexOf(uint16_t code) const;
};

// The glyphs of the codes (UTF-8 text, each character once; characters the
// font lacks are left out) from a TrueType file, scaled to 1024 units per em,
// without kerning (readFontOutlines reads it); an empty font when the file
// cannot be read.
Font outlineFont(const std::string& ttfPath, const std::string& codes, const std::string& name = "Test Sans");
// Filled squares of the given size (units) with that advance: exact shapes
// for layout and pixel tests.
Font boxFont(const std::string& codes, int size = 800, int advance = 1024, const std::string& name = "Box");

// DefineFont2 payload (id included): layout, kerning and wide codes.
std::vector<uint8_t> defineFont2Payload(uint16_t id, const Font& font);

// One record pair of DefineText: a style change and its glyphs.
struct TextRun {
    std::optional<uint16_t> fontId;
    std::optional<Rgba> color;
    std::optional<int16_t> x;
    std::optional<int16_t> y;
    uint16_t height = 240; // written with the font
    // (glyph index, advance) pairs.
    std::vector<std::pair<uint32_t, int32_t>> glyphs;
};
// A run of the glyphs of a text in a font (each character's index and
// advance scaled to the height).
TextRun textRun(const Font& font, uint16_t fontId, const std::string& text, uint16_t height,
                std::optional<int16_t> x = std::nullopt, std::optional<int16_t> y = std::nullopt,
                std::optional<Rgba> color = std::nullopt);
// DefineText (version 1) or DefineText2 (version 2) payload.
std::vector<uint8_t> defineTextPayload(uint16_t id, const Rect& bounds, const Matrix& m,
                                       const std::vector<TextRun>& runs, int version);

struct EditText {
    Rect bounds = Rect::pixels(0, 0, 200, 40);
    bool wordWrap = false, multiline = false, password = false, readOnly = false;
    bool autoSize = false, noSelect = false, border = false, wasStatic = false, html = false,
         useOutlines = false;
    std::optional<uint16_t> fontId;
    std::optional<std::string> fontClass;
    uint16_t height = 240;
    std::optional<Rgba> color;
    std::optional<uint16_t> maxLength;
    // Layout: alignment, left margin, right margin, indent, leading.
    bool hasLayout = false;
    uint8_t align = 0;
    uint16_t leftMargin = 0, rightMargin = 0;
    int16_t indent = 0, leading = 0;
    std::string variableName;
    std::optional<std::string> initialText;
};
std::vector<uint8_t> defineEditTextPayload(uint16_t id, const EditText& e);

// CSMTextSettings payload.
std::vector<uint8_t> csmTextSettingsPayload(uint16_t textId, uint8_t useFlashType, uint8_t gridFit, float thickness,
                                            float sharpness);

struct ButtonRecord {
    bool up = false, over = false, down = false, hitTest = false;
    uint16_t characterId = 0;
    uint16_t depth = 1;
    Matrix matrix;
    ColorTransform colorTransform; // DefineButton2 only
    std::vector<uint8_t> filterList; // DefineButton2 only; empty: none
    std::optional<uint8_t> blendMode; // DefineButton2 only
};
struct ButtonCondAction {
    uint16_t conditions = 0; // condition bits, key code in bits 9 to 15
    std::vector<uint8_t> actions; // action records, ActionEnd included
};
// DefineButton: records and the one action list.
std::vector<uint8_t> defineButtonPayload(uint16_t id, const std::vector<ButtonRecord>& records,
                                         const std::vector<uint8_t>& actions);
// DefineButton2: records and condition actions.
std::vector<uint8_t> defineButton2Payload(uint16_t id, const std::vector<ButtonRecord>& records,
                                          const std::vector<ButtonCondAction>& actions, bool trackAsMenu = false);

// One of the four sounds of DefineButtonSound: id (0 none) and SOUNDINFO.
struct ButtonSound {
    uint16_t soundId = 0;
    bool stop = false, noMultiple = false;
    std::optional<uint32_t> inPoint, outPoint;
    std::optional<uint16_t> loops;
    // (position, left, right) envelope points.
    std::vector<std::tuple<uint32_t, uint16_t, uint16_t>> envelope;
    bool hasEnvelope = false;
};
std::vector<uint8_t> defineButtonSoundPayload(uint16_t buttonId, const ButtonSound (&sounds)[4]);

// Action records for tests: SetVariable of a constant name to a constant
// string (Push, Push, SetVariable), and ActionEnd.
std::vector<uint8_t> setVariableActions(const std::string& name, const std::string& value);

} // namespace swfwriter
