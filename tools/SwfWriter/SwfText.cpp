#include "SwfText.h"

#include "SwfFontOutlines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace swfwriter {

const char* const kDejaVuSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

int Font::indexOf(uint16_t code) const
{
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].code == code)
            return int(i);
    }
    return -1;
}

namespace {

// The code points of a UTF-8 text, each once, in order.
std::vector<uint32_t> textCodes(const std::string& text)
{
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const uint8_t c = uint8_t(text[i]);
        uint32_t code = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            code = (c & 0x07u) << 18 | (uint8_t(text[i + 1]) & 0x3Fu) << 12 | (uint8_t(text[i + 2]) & 0x3Fu) << 6 |
                   (uint8_t(text[i + 3]) & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            code = (c & 0x0Fu) << 12 | (uint8_t(text[i + 1]) & 0x3Fu) << 6 | (uint8_t(text[i + 2]) & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            code = (c & 0x1Fu) << 6 | (uint8_t(text[i + 1]) & 0x3Fu);
            n = 2;
        }
        bool seen = false;
        for (uint32_t k : codes)
            seen = seen || k == code;
        if (!seen)
            codes.push_back(code);
        i += n;
    }
    return codes;
}

void writeSoundInfo(ByteWriter& w, const ButtonSound& s)
{
    w.ub(0, 2);
    w.ub(s.stop ? 1 : 0, 1);
    w.ub(s.noMultiple ? 1 : 0, 1);
    w.ub(s.hasEnvelope ? 1 : 0, 1);
    w.ub(s.loops ? 1 : 0, 1);
    w.ub(s.outPoint ? 1 : 0, 1);
    w.ub(s.inPoint ? 1 : 0, 1);
    if (s.inPoint)
        w.u32(*s.inPoint);
    if (s.outPoint)
        w.u32(*s.outPoint);
    if (s.loops)
        w.u16(*s.loops);
    if (s.hasEnvelope) {
        w.u8(uint32_t(s.envelope.size()));
        for (const auto& p : s.envelope) {
            w.u32(std::get<0>(p));
            w.u16(std::get<1>(p));
            w.u16(std::get<2>(p));
        }
    }
}

void writeButtonRecord(ByteWriter& w, const ButtonRecord& r, bool second)
{
    uint32_t flags = (r.up ? 0x01u : 0u) | (r.over ? 0x02u : 0u) | (r.down ? 0x04u : 0u) | (r.hitTest ? 0x08u : 0u);
    if (second && !r.filterList.empty())
        flags |= 0x10u;
    if (second && r.blendMode)
        flags |= 0x20u;
    w.u8(flags);
    w.u16(r.characterId);
    w.u16(r.depth);
    w.matrix(r.matrix);
    if (second) {
        w.colorTransform(r.colorTransform, true);
        if (!r.filterList.empty())
            w.bytes(r.filterList);
        if (r.blendMode)
            w.u8(*r.blendMode);
    }
}

} // namespace

Font outlineFont(const std::string& ttfPath, const std::string& codes, const std::string& name)
{
    Font font;
    font.name = name;
    const FontOutlines outlines = readFontOutlines(ttfPath, codes, 1024);
    if (outlines.glyphs.empty() && outlines.ascent == 0 && outlines.descent == 0)
        return font;
    font.ascent = outlines.ascent;
    font.descent = outlines.descent;
    font.leading = outlines.leading;
    for (const GlyphOutline& g : outlines.glyphs)
        font.glyphs.push_back(FontGlyph{g.code, g.outline, g.advance});
    return font;
}

Font boxFont(const std::string& codes, int size, int advance, const std::string& name)
{
    Font font;
    font.name = name;
    font.ascent = int16_t(size);
    font.descent = 0;
    for (uint32_t code : textCodes(codes)) {
        if (code > 0xFFFF)
            continue;
        FontGlyph glyph;
        glyph.code = uint16_t(code);
        glyph.advance = int16_t(advance);
        if (code != ' ')
            glyph.outline.rectangle(Rect{0, size, -size, 0}, 1);
        font.glyphs.push_back(std::move(glyph));
    }
    return font;
}

std::vector<uint8_t> defineFont2Payload(uint16_t id, const Font& font)
{
    ByteWriter w;
    w.u16(id);
    const uint32_t flags = 0x80u /* layout */ | 0x08u /* wide offsets */ | 0x04u /* wide codes */ |
                           (font.italic ? 0x02u : 0u) | (font.bold ? 0x01u : 0u);
    w.u8(flags);
    w.u8(0);
    w.u8(uint32_t(font.name.size()));
    w.bytes(reinterpret_cast<const uint8_t*>(font.name.data()), font.name.size());
    const size_t n = font.glyphs.size();
    w.u16(uint32_t(n));
    std::vector<std::vector<uint8_t>> shapes;
    for (const FontGlyph& g : font.glyphs)
        shapes.push_back(g.outline.shapeOnly(1));
    uint32_t offset = uint32_t(4 * (n + 1));
    for (const auto& s : shapes) {
        w.u32(offset);
        offset += uint32_t(s.size());
    }
    w.u32(offset); // code table
    for (const auto& s : shapes)
        w.bytes(s);
    for (const FontGlyph& g : font.glyphs)
        w.u16(g.code);
    w.s16(font.ascent);
    w.s16(font.descent);
    w.s16(font.leading);
    for (const FontGlyph& g : font.glyphs)
        w.s16(g.advance);
    for (size_t i = 0; i < n; ++i)
        w.rect(Rect{});
    w.u16(uint32_t(font.kerning.size()));
    for (const auto& k : font.kerning) {
        w.u16(std::get<0>(k));
        w.u16(std::get<1>(k));
        w.s16(std::get<2>(k));
    }
    return w.take();
}

TextRun textRun(const Font& font, uint16_t fontId, const std::string& text, uint16_t height,
                std::optional<int16_t> x, std::optional<int16_t> y, std::optional<Rgba> color)
{
    TextRun run;
    run.fontId = fontId;
    run.height = height;
    run.x = x;
    run.y = y;
    run.color = color;
    for (size_t i = 0; i < text.size(); ++i) {
        const int index = font.indexOf(uint8_t(text[i]));
        const int32_t advance =
            index >= 0 ? int32_t(std::lround(double(font.glyphs[size_t(index)].advance) * height / 1024.0)) : 0;
        run.glyphs.emplace_back(index >= 0 ? uint32_t(index) : 0u, advance);
    }
    return run;
}

std::vector<uint8_t> defineTextPayload(uint16_t id, const Rect& bounds, const Matrix& m,
                                       const std::vector<TextRun>& runs, int version)
{
    uint32_t maxIndex = 0;
    int32_t maxAdvance = 0;
    for (const TextRun& r : runs) {
        for (const auto& g : r.glyphs) {
            maxIndex = std::max(maxIndex, g.first);
            maxAdvance = std::max(maxAdvance, std::abs(g.second));
        }
    }
    const int glyphBits = unsignedBits(maxIndex);
    const int advanceBits = signedBits(maxAdvance) + 1;
    ByteWriter w;
    w.u16(id);
    w.rect(bounds);
    w.matrix(m);
    w.u8(uint32_t(glyphBits));
    w.u8(uint32_t(advanceBits));
    for (const TextRun& r : runs) {
        const uint32_t flags = 0x80u | (r.fontId ? 0x08u : 0u) | (r.color ? 0x04u : 0u) | (r.y ? 0x02u : 0u) |
                               (r.x ? 0x01u : 0u);
        w.u8(flags);
        if (r.fontId)
            w.u16(*r.fontId);
        if (r.color) {
            if (version >= 2)
                w.rgba(*r.color);
            else
                w.rgb(*r.color);
        }
        if (r.x)
            w.s16(*r.x);
        if (r.y)
            w.s16(*r.y);
        if (r.fontId)
            w.u16(r.height);
        w.u8(uint32_t(r.glyphs.size()));
        for (const auto& g : r.glyphs) {
            w.ub(g.first, glyphBits);
            w.sb(g.second, advanceBits);
        }
        w.align();
    }
    w.u8(0);
    return w.take();
}

std::vector<uint8_t> defineEditTextPayload(uint16_t id, const EditText& e)
{
    ByteWriter w;
    w.u16(id);
    w.rect(e.bounds);
    const bool flags[16] = {e.initialText.has_value(),
                            e.wordWrap,
                            e.multiline,
                            e.password,
                            e.readOnly,
                            e.color.has_value(),
                            e.maxLength.has_value(),
                            e.fontId.has_value(),
                            e.fontClass.has_value(),
                            e.autoSize,
                            e.hasLayout,
                            e.noSelect,
                            e.border,
                            e.wasStatic,
                            e.html,
                            e.useOutlines};
    for (bool f : flags)
        w.ub(f ? 1 : 0, 1);
    if (e.fontId)
        w.u16(*e.fontId);
    if (e.fontClass)
        w.string(*e.fontClass);
    if (e.fontId || e.fontClass)
        w.u16(e.height);
    if (e.color)
        w.rgba(*e.color);
    if (e.maxLength)
        w.u16(*e.maxLength);
    if (e.hasLayout) {
        w.u8(e.align);
        w.u16(e.leftMargin);
        w.u16(e.rightMargin);
        w.s16(e.indent);
        w.s16(e.leading);
    }
    w.string(e.variableName);
    if (e.initialText)
        w.string(*e.initialText);
    return w.take();
}

std::vector<uint8_t> csmTextSettingsPayload(uint16_t textId, uint8_t useFlashType, uint8_t gridFit, float thickness,
                                            float sharpness)
{
    ByteWriter w;
    w.u16(textId);
    w.ub(useFlashType, 2);
    w.ub(gridFit, 3);
    w.ub(0, 3);
    uint32_t bits = 0;
    std::memcpy(&bits, &thickness, sizeof bits);
    w.u32(bits);
    std::memcpy(&bits, &sharpness, sizeof bits);
    w.u32(bits);
    w.u8(0);
    return w.take();
}

std::vector<uint8_t> defineButtonPayload(uint16_t id, const std::vector<ButtonRecord>& records,
                                         const std::vector<uint8_t>& actions)
{
    ByteWriter w;
    w.u16(id);
    for (const ButtonRecord& r : records)
        writeButtonRecord(w, r, false);
    w.u8(0);
    w.bytes(actions);
    return w.take();
}

std::vector<uint8_t> defineButton2Payload(uint16_t id, const std::vector<ButtonRecord>& records,
                                          const std::vector<ButtonCondAction>& actions, bool trackAsMenu)
{
    ByteWriter body;
    for (const ButtonRecord& r : records)
        writeButtonRecord(body, r, true);
    body.u8(0);
    const std::vector<uint8_t> recordBytes = body.take();
    ByteWriter w;
    w.u16(id);
    w.u8(trackAsMenu ? 1 : 0);
    w.u16(actions.empty() ? 0u : uint32_t(2 + recordBytes.size()));
    w.bytes(recordBytes);
    for (size_t i = 0; i < actions.size(); ++i) {
        const bool last = i + 1 == actions.size();
        w.u16(last ? 0u : uint32_t(4 + actions[i].actions.size()));
        w.u16(actions[i].conditions);
        w.bytes(actions[i].actions);
    }
    return w.take();
}

std::vector<uint8_t> defineButtonSoundPayload(uint16_t buttonId, const ButtonSound (&sounds)[4])
{
    ByteWriter w;
    w.u16(buttonId);
    for (const ButtonSound& s : sounds) {
        w.u16(s.soundId);
        if (s.soundId != 0)
            writeSoundInfo(w, s);
    }
    return w.take();
}

std::vector<uint8_t> setVariableActions(const std::string& name, const std::string& value)
{
    ByteWriter w;
    for (const std::string* s : {&name, &value}) {
        w.u8(0x96);
        w.u16(uint32_t(s->size() + 2));
        w.u8(0);
        w.string(*s);
    }
    w.u8(0x1D);
    w.u8(0);
    return w.take();
}

} // namespace swfwriter
