#pragma once

#include "engine/ccColor3B.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// How a run of text is drawn: weight, outline, colour, bitmap font file,
// alignment of the items of a line and whether smiley codes become pictures.
// A plain value; rich-text views keep a stack of them.
struct TextStyle {
    TextStyle();
    TextStyle(bool bold, const std::string& font, const cocos2d::ccColor3B& color);

    // Replaces the font by the member of its family that the flags select
    // (outlined before bold before regular); a font of no family stays.
    void resolveFont();

    bool bold = false;
    bool outlined = false;
    cocos2d::ccColor3B color{255, 255, 255};
    std::string font = "static/data/font/normal.fnt";
    int32_t horizontalAlignment = 0; // 0 left, 1 right, 2 centred
    int32_t verticalAlignment = 0;   // 0 centred, 1 top, 2 bottom
    int32_t size = 32;
    bool allowSmileys = true;
};

// The widget alignment bits of a style's line alignments.
int32_t styleAlignmentFlags(const TextStyle& style);

// The four font families (small, normal, large, huge), each (regular, bold,
// outlined).
const std::vector<std::array<std::string, 3>>& fontFamilies();

// What stands in for a bitmap font file: in Korean, Japanese and Chinese
// clients a TrueType font at a point size; elsewhere only the size, which is
// the bitmap label's drawing scale.
struct TtfFontSpec {
    std::string fontName;
    float size = 0.0f;
    bool outline = false;
    cocos2d::ccColor3B color{255, 255, 255};
};

using TtfFontTable = std::unordered_map<std::string, TtfFontSpec>;

// The key of the entry used for fonts the table does not know.
extern const char* const kUndefinedFontKey;

// The table for a client kind and scale.
TtfFontTable buildTtfFontTable(bool cjk, float scale);
// The process-wide table, built once on first use from the client language
// and guiScale of that moment.
const TtfFontTable& getTtfFontTable();
// Builds the process-wide table again from the language and guiScale of now.
// The program never does: its table keeps the moment of the first label.
// Tests that switch the client language call it after the switch and after
// switching back, so that labels of later tests see their own language.
void rebuildTtfFontTable();
// The drawing scale of bitmap labels in every client: 1.1 x guiScale as it
// was when the table was built (in CJK clients the table holds point sizes).
float bitmapLabelScale();
// The entry of a font file, or the "undefined.fnt" entry.
const TtfFontSpec& ttfFontSpecFor(const TtfFontTable& table, const std::string& font);
