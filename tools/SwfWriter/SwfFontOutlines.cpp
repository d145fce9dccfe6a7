#include "SwfFontOutlines.h"

#include "SwfMovie.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>

#ifndef TARVENOR_WRITER_DEJAVU_SANS
#define TARVENOR_WRITER_DEJAVU_SANS "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace swfwriter {

namespace {

constexpr uint16_t kFontAlignZonesTag = 73;
constexpr uint16_t kFontNameTag = 88;

// The code points of a UTF-8 text, each once, in order of first appearance.
std::vector<uint32_t> fontOutlineCodes(const std::string& text)
{
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (i + n > text.size())
            n = 1;
        uint32_t code = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (size_t k = 1; k < n; ++k)
            code = code << 6 | (static_cast<uint8_t>(text[i + k]) & 0x3Fu);
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
        i += n;
    }
    return codes;
}

// Receives FreeType's outline walk in font units and writes it scaled, with
// y turned downwards. TrueType puts the ink on the right of each contour
// with y up, so with y down it lies on the left: fill style 0 selects 1.
struct FontOutlineSink {
    Shape* shape = nullptr;
    double scale = 1.0;
    bool started = false;
    double penX = 0, penY = 0; // font units, y up

    int32_t sx(double x) const { return static_cast<int32_t>(std::lround(x * scale)); }
    int32_t sy(double y) const { return static_cast<int32_t>(std::lround(-y * scale)); }
    void conic(double cx, double cy, double ax, double ay)
    {
        shape->curveTo(sx(cx), sy(cy), sx(ax), sy(ay));
        penX = ax;
        penY = ay;
    }
};

int fontOutlineMove(const FT_Vector* to, void* user)
{
    auto* s = static_cast<FontOutlineSink*>(user);
    s->shape->moveTo(s->sx(double(to->x)), s->sy(double(to->y)));
    if (!s->started) {
        s->shape->setFill0(1);
        s->started = true;
    }
    s->penX = double(to->x);
    s->penY = double(to->y);
    return 0;
}

int fontOutlineLine(const FT_Vector* to, void* user)
{
    auto* s = static_cast<FontOutlineSink*>(user);
    s->shape->lineTo(s->sx(double(to->x)), s->sy(double(to->y)));
    s->penX = double(to->x);
    s->penY = double(to->y);
    return 0;
}

int fontOutlineConic(const FT_Vector* control, const FT_Vector* to, void* user)
{
    static_cast<FontOutlineSink*>(user)->conic(double(control->x), double(control->y), double(to->x), double(to->y));
    return 0;
}

// A cubic segment (CFF fonts) as two quadratics, one per half.
int fontOutlineCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    auto* s = static_cast<FontOutlineSink*>(user);
    const double p0x = s->penX, p0y = s->penY;
    const double ax = (p0x + c1->x) / 2, ay = (p0y + c1->y) / 2;
    const double bx = (double(c1->x) + c2->x) / 2, by = (double(c1->y) + c2->y) / 2;
    const double cx = (double(c2->x) + to->x) / 2, cy = (double(c2->y) + to->y) / 2;
    const double abx = (ax + bx) / 2, aby = (ay + by) / 2;
    const double bcx = (bx + cx) / 2, bcy = (by + cy) / 2;
    const double mx = (abx + bcx) / 2, my = (aby + bcy) / 2;
    // Each half cubic (p, q1, q2, r) by the quadratic with control
    // (3 (q1 + q2) - (p + r)) / 4.
    s->conic((3 * (ax + abx) - (p0x + mx)) / 4, (3 * (ay + aby) - (p0y + my)) / 4, mx, my);
    s->conic((3 * (bcx + cx) - (mx + to->x)) / 4, (3 * (bcy + cy) - (my + to->y)) / 4, double(to->x),
             double(to->y));
    return 0;
}

int16_t fontUnits(double v)
{
    return static_cast<int16_t>(std::max(-32768.0, std::min(32767.0, std::round(v))));
}

} // namespace

int FontOutlines::glyphIndex(uint16_t code) const
{
    for (size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i].code == code)
            return static_cast<int>(i);
    return -1;
}

std::string dejaVuSansPath()
{
    return TARVENOR_WRITER_DEJAVU_SANS;
}

FontOutlines readFontOutlines(const std::string& ttfPath, const std::string& text, int unitsPerEm)
{
    FontOutlines font;
    font.unitsPerEm = unitsPerEm;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return font;
    FT_Face face = nullptr;
    if (FT_New_Face(library, ttfPath.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return font;
    }
    font.name = face->family_name ? face->family_name : "";
    const double scale = face->units_per_EM > 0 ? double(unitsPerEm) / face->units_per_EM : 1.0;
    font.ascent = fontUnits(face->ascender * scale);
    font.descent = fontUnits(-face->descender * scale);
    font.leading = fontUnits((face->height - face->ascender + face->descender) * scale);

    FT_Outline_Funcs funcs;
    std::memset(&funcs, 0, sizeof funcs);
    funcs.move_to = &fontOutlineMove;
    funcs.line_to = &fontOutlineLine;
    funcs.conic_to = &fontOutlineConic;
    funcs.cubic_to = &fontOutlineCubic;
    std::vector<FT_UInt> indexes;
    for (uint32_t code : fontOutlineCodes(text)) {
        const FT_UInt index = code <= 0xFFFF ? FT_Get_Char_Index(face, code) : 0;
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
            continue;
        GlyphOutline glyph;
        glyph.code = static_cast<uint16_t>(code);
        glyph.advance = fontUnits(face->glyph->advance.x * scale);
        if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            FontOutlineSink sink;
            sink.shape = &glyph.outline;
            sink.scale = scale;
            FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
        }
        glyph.bounds = glyph.outline.bounds();
        font.glyphs.push_back(std::move(glyph));
        indexes.push_back(index);
    }
    if (FT_HAS_KERNING(face)) {
        for (size_t i = 0; i < indexes.size(); ++i)
            for (size_t j = 0; j < indexes.size(); ++j) {
                FT_Vector k{0, 0};
                if (FT_Get_Kerning(face, indexes[i], indexes[j], FT_KERNING_UNSCALED, &k) == 0 && k.x != 0)
                    font.kerning.push_back(
                        KerningPair{font.glyphs[i].code, font.glyphs[j].code, fontUnits(k.x * scale)});
            }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return font;
}

std::vector<uint8_t> fontPayload(uint16_t id, const FontOutlines& font, FontTagKind kind, const FontFlags& flags)
{
    ByteWriter w;
    w.u16(id);
    std::vector<std::vector<uint8_t>> shapes;
    size_t shapeBytes = 0;
    for (const GlyphOutline& g : font.glyphs) {
        shapes.push_back(g.outline.shapeOnly(1));
        shapeBytes += shapes.back().size();
    }
    const size_t count = std::min<size_t>(shapes.size(), 0xFFFF);

    if (kind == FontTagKind::DefineFont) {
        uint32_t at = static_cast<uint32_t>(count * 2);
        for (size_t i = 0; i < count; ++i) {
            w.u16(at);
            at += static_cast<uint32_t>(shapes[i].size());
        }
        for (size_t i = 0; i < count; ++i)
            w.bytes(shapes[i]);
        return w.take();
    }

    const bool wideCodes = flags.wideCodes || kind == FontTagKind::DefineFont3;
    // Offsets past 16 bits need the wide form whatever was asked.
    const bool wideOffsets = flags.wideOffsets || (count + 1) * 2 + shapeBytes > 0xFFFF;
    const uint32_t bits = (flags.layout ? 0x80u : 0u) | (flags.shiftJis ? 0x40u : 0u) |
                          (flags.smallText ? 0x20u : 0u) | (flags.ansi ? 0x10u : 0u) | (wideOffsets ? 0x08u : 0u) |
                          (wideCodes ? 0x04u : 0u) | (flags.italic ? 0x02u : 0u) | (flags.bold ? 0x01u : 0u);
    w.u8(bits);
    w.u8(flags.language);
    const size_t nameLength = std::min<size_t>(font.name.size(), 0xFF);
    w.u8(static_cast<uint32_t>(nameLength));
    w.bytes(reinterpret_cast<const uint8_t*>(font.name.data()), nameLength);
    w.u16(static_cast<uint32_t>(count));
    const size_t offsetBytes = wideOffsets ? 4 : 2;
    uint32_t at = static_cast<uint32_t>((count + 1) * offsetBytes);
    auto offset = [&w, wideOffsets](uint32_t v) { wideOffsets ? w.u32(v) : w.u16(v); };
    for (size_t i = 0; i < count; ++i) {
        offset(at);
        at += static_cast<uint32_t>(shapes[i].size());
    }
    offset(at); // the code table
    for (size_t i = 0; i < count; ++i)
        w.bytes(shapes[i]);
    for (size_t i = 0; i < count; ++i)
        wideCodes ? w.u16(font.glyphs[i].code) : w.u8(font.glyphs[i].code & 0xFFu);
    if (!flags.layout)
        return w.take();
    w.s16(font.ascent);
    w.s16(font.descent);
    w.s16(font.leading);
    for (size_t i = 0; i < count; ++i)
        w.s16(font.glyphs[i].advance);
    for (size_t i = 0; i < count; ++i)
        w.rect(font.glyphs[i].bounds);
    const size_t pairs = std::min<size_t>(font.kerning.size(), 0xFFFF);
    w.u16(static_cast<uint32_t>(pairs));
    for (size_t i = 0; i < pairs; ++i) {
        const KerningPair& k = font.kerning[i];
        if (wideCodes) {
            w.u16(k.left);
            w.u16(k.right);
        } else {
            w.u8(k.left & 0xFFu);
            w.u8(k.right & 0xFFu);
        }
        w.s16(k.adjustment);
    }
    return w.take();
}

uint16_t defineFont(Movie& movie, const FontOutlines& font, FontTagKind kind, const FontFlags& flags)
{
    const uint16_t id = movie.takeId();
    movie.tag(static_cast<uint16_t>(kind), fontPayload(id, font, kind, flags));
    return id;
}

uint16_t halfFloat(float value)
{
    uint32_t single = 0;
    std::memcpy(&single, &value, sizeof single);
    const uint32_t sign = (single >> 16) & 0x8000u;
    if (!std::isfinite(value))
        return static_cast<uint16_t>(sign | 0x7BFFu);
    const int exponent = static_cast<int>((single >> 23) & 0xFFu) - 127 + 15;
    if (exponent <= 0)
        return static_cast<uint16_t>(sign);
    if (exponent >= 31)
        return static_cast<uint16_t>(sign | 0x7BFFu); // the largest finite value
    // Rounded to the nearest of the ten fraction bits; a carry moves into
    // the exponent as it should.
    const uint32_t rounded = ((static_cast<uint32_t>(exponent) << 10) | ((single >> 13) & 0x3FFu)) +
                             ((single >> 12) & 1u);
    return static_cast<uint16_t>(sign | std::min<uint32_t>(rounded, 0x7BFFu));
}

std::vector<uint8_t> fontAlignZonesPayload(uint16_t fontId, const FontOutlines& font, int tableHint)
{
    ByteWriter w;
    w.u16(fontId);
    w.ub(static_cast<uint32_t>(std::max(0, std::min(2, tableHint))), 2);
    w.ub(0, 6);
    for (const GlyphOutline& g : font.glyphs) {
        w.u8(2);
        w.u16(halfFloat(float(g.bounds.xMin)));
        w.u16(halfFloat(float(g.bounds.xMax - g.bounds.xMin)));
        w.u16(halfFloat(float(g.bounds.yMin)));
        w.u16(halfFloat(float(g.bounds.yMax - g.bounds.yMin)));
        w.u8(0x03); // zone mask y and x
    }
    return w.take();
}

void defineFontAlignZones(Movie& movie, uint16_t fontId, const FontOutlines& font, int tableHint)
{
    movie.tag(kFontAlignZonesTag, fontAlignZonesPayload(fontId, font, tableHint));
}

std::vector<uint8_t> fontNamePayload(uint16_t fontId, const std::string& name, const std::string& copyright)
{
    ByteWriter w;
    w.u16(fontId);
    w.string(name);
    w.string(copyright);
    return w.take();
}

void defineFontName(Movie& movie, uint16_t fontId, const std::string& name, const std::string& copyright)
{
    movie.tag(kFontNameTag, fontNamePayload(fontId, name, copyright));
}

} // namespace swfwriter
