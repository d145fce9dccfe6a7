#pragma once

// Embedded fonts for test movies: glyph outlines, advances, bounds and
// kerning read from a TrueType file through FreeType (Debian's DejaVu Sans by
// default), and the font tags that carry them: DefineFont, DefineFont2,
// DefineFont3, DefineFontAlignZones and DefineFontName.

#include "SwfShape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace swfwriter {

class Movie;

// One glyph: its character code, its outline (fill style 1 on the ink side,
// y down, origin on the baseline, in the font's units per em), its advance
// and the box of its outline.
struct GlyphOutline {
    uint16_t code = 0;
    Shape outline;
    int16_t advance = 0;
    Rect bounds;
};

struct KerningPair {
    uint16_t left = 0, right = 0;
    int16_t adjustment = 0;
};

struct FontOutlines {
    std::string name;
    int unitsPerEm = 1024;
    int16_t ascent = 0, descent = 0, leading = 0;
    std::vector<GlyphOutline> glyphs;
    std::vector<KerningPair> kerning;

    // The glyph index of a code, -1 when the font has none.
    int glyphIndex(uint16_t code) const;
};

// Debian's DejaVu Sans (package fonts-dejavu-core), as the build found it.
std::string dejaVuSansPath();

// The glyphs of the characters of a UTF-8 text (each once, in order of first
// appearance; characters the font lacks are left out) scaled to unitsPerEm
// (1024 for DefineFont and DefineFont2, 20480 for DefineFont3), with the
// font's kerning between them. An empty font when the file cannot be read.
FontOutlines readFontOutlines(const std::string& ttfPath, const std::string& text, int unitsPerEm = 1024);

enum class FontTagKind : uint16_t { DefineFont = 10, DefineFont2 = 48, DefineFont3 = 75 };

struct FontFlags {
    bool bold = false, italic = false, smallText = false, shiftJis = false, ansi = false;
    // DefineFont2: 16-bit codes and 32-bit offsets (DefineFont3 always has
    // wide codes).
    bool wideCodes = false, wideOffsets = false;
    bool layout = true;
    uint8_t language = 0;
};

// The payload of a font tag (character id included): DefineFont holds the
// outlines only; DefineFont2 and DefineFont3 the name, flags, outlines, code
// table and, with layout, ascent, descent, leading, advances, bounds and
// kerning.
std::vector<uint8_t> fontPayload(uint16_t id, const FontOutlines& font, FontTagKind kind, const FontFlags& flags = {});
// Adds the font tag to the movie; returns the new character id.
uint16_t defineFont(Movie& movie, const FontOutlines& font, FontTagKind kind, const FontFlags& flags = {});

// 16-bit floats as DefineFontAlignZones stores them (no subnormals: values
// below 2^-14 in size are written as 0).
uint16_t halfFloat(float value);

// DefineFontAlignZones: per glyph one horizontal and one vertical zone (the
// glyph box's start and extent, in font units), both masks set, and the
// table hint (0 thin, 1 medium, 2 thick).
std::vector<uint8_t> fontAlignZonesPayload(uint16_t fontId, const FontOutlines& font, int tableHint = 1);
void defineFontAlignZones(Movie& movie, uint16_t fontId, const FontOutlines& font, int tableHint = 1);
// DefineFontName: the font's full name and its copyright notice.
std::vector<uint8_t> fontNamePayload(uint16_t fontId, const std::string& name, const std::string& copyright);
void defineFontName(Movie& movie, uint16_t fontId, const std::string& name, const std::string& copyright);

} // namespace swfwriter
