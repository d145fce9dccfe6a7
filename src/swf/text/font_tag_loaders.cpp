#include "swf/text/font_tag_loaders.h"

#include <cstring>

#include "swf/movie_definition_sub.h"
#include "swf/shape/shape_character_def.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"
#include "swf/text/font.h"

namespace gameswf {

namespace {

font* fontOfTag(movie_definition_sub* m, int id)
{
    character_def* found = m->lookup_font(id);
    if (found == nullptr || !found->is_instance_of(character_def::FONT)) {
        return nullptr;
    }
    return static_cast<font*>(found);
}

// Reads glyph outlines one after the other. Each must start inside the tag
// and at or after the end of the one before, so that a hostile offset table
// cannot make the same bytes be read again and again; a glyph at the very
// offset of the previous one shares its outline. Answers false when an
// offset breaks that order (the glyphs read so far stay).
class FontGlyphReader {
public:
    FontGlyphReader(swf_stream* in, movie_definition_sub* m, font* f, int64_t table_base, int shape_code)
        : in_(in)
        , m_(m)
        , f_(f)
        , table_base_(table_base)
        , shape_code_(shape_code)
        , min_start_(in->get_position())
    {
    }

    bool read(int index, uint32_t offset)
    {
        const int64_t at = table_base_ + offset;
        if (index > 0 && at == last_start_) {
            f_->glyphs[static_cast<size_t>(index)] = f_->glyphs[static_cast<size_t>(index - 1)];
            return true;
        }
        if (at < min_start_ || at >= in_->get_tag_end_position()) {
            return false;
        }
        in_->set_position(static_cast<int>(at));
        smart_ptr<shape_character_def> glyph = new shape_character_def(m_->player_ref());
        glyph->read_shape_tag(in_, shape_code_, false, m_);
        f_->glyphs[static_cast<size_t>(index)] = glyph;
        last_start_ = at;
        min_start_ = in_->get_position();
        if (min_start_ <= at) {
            min_start_ = at + 1;
        }
        return true;
    }

private:
    swf_stream* in_;
    movie_definition_sub* m_;
    font* f_;
    int64_t table_base_;
    int shape_code_;
    int64_t min_start_;
    int64_t last_start_ = -1;
};

void fontReadLayout(swf_stream* in, font* f)
{
    const size_t count = f->glyphs.size();
    if (in->get_tag_bytes_left() < 6) {
        return;
    }
    f->ascent = in->read_s16();
    f->descent = in->read_s16();
    f->leading = in->read_s16();
    if (static_cast<int64_t>(in->get_tag_bytes_left()) < static_cast<int64_t>(count) * 2) {
        return;
    }
    f->advance_table.resize(count);
    for (size_t i = 0; i < count; ++i) {
        f->advance_table[i] = in->read_s16();
    }
    // The bounds of each glyph are not kept.
    for (size_t i = 0; i < count; ++i) {
        if (in->get_tag_bytes_left() < 1) {
            return;
        }
        rect ignored;
        load_rect(&ignored, in);
    }
    if (in->get_tag_bytes_left() < 2) {
        return;
    }
    const int pairs = in->read_u16();
    const int code_bytes = f->wide_codes ? 2 : 1;
    for (int i = 0; i < pairs && in->get_tag_bytes_left() >= 2 * code_bytes + 2; ++i) {
        const uint16_t code1 = f->wide_codes ? in->read_u16() : in->read_u8();
        const uint16_t code2 = f->wide_codes ? in->read_u16() : in->read_u8();
        f->kerning[font::kerning_key(code1, code2)] = in->read_s16();
    }
}

// DefineFont: glyph outlines only.
void defineFont1(swf_stream* in, movie_definition_sub* m, font* f)
{
    const int64_t table_base = in->get_position();
    if (in->get_tag_bytes_left() < 2) {
        return;
    }
    const uint32_t first = in->read_u16();
    const int count = static_cast<int>(first / 2);
    if (static_cast<int64_t>(count) * 2 > static_cast<int64_t>(in->get_tag_bytes_left()) + 2) {
        return;
    }
    std::vector<uint32_t> offsets;
    if (count > 0) {
        offsets.push_back(first);
    }
    for (int i = 1; i < count; ++i) {
        offsets.push_back(in->read_u16());
    }
    f->glyphs.resize(static_cast<size_t>(count));
    if (m->get_font_shape_mode() != 0) {
        return;
    }
    FontGlyphReader reader(in, m, f, table_base, 2);
    for (int i = 0; i < count; ++i) {
        if (!reader.read(i, offsets[static_cast<size_t>(i)])) {
            return;
        }
    }
}

// DefineFont2 and DefineFont3.
void defineFont2(swf_stream* in, movie_definition_sub* m, font* f)
{
    const uint8_t flags = in->read_u8();
    const bool has_layout = (flags & 0x80) != 0;
    f->shift_jis = (flags & 0x40) != 0;
    f->small_text = (flags & 0x20) != 0;
    f->ansi = (flags & 0x10) != 0;
    const bool wide_offsets = (flags & 0x08) != 0;
    f->wide_codes = (flags & 0x04) != 0;
    f->italic = (flags & 0x02) != 0;
    f->bold = (flags & 0x01) != 0;
    in->read_u8(); // language code
    f->name = in->read_string_with_length();
    if (in->get_tag_bytes_left() < 2) {
        return;
    }
    const int count = in->read_u16();
    const int64_t table_base = in->get_position();
    const int offset_bytes = wide_offsets ? 4 : 2;
    if (static_cast<int64_t>(count + 1) * offset_bytes > in->get_tag_bytes_left()) {
        return;
    }
    std::vector<uint32_t> offsets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        offsets[static_cast<size_t>(i)] = wide_offsets ? in->read_u32() : in->read_u16();
    }
    const uint32_t code_table_offset = wide_offsets ? in->read_u32() : in->read_u16();
    f->glyphs.resize(static_cast<size_t>(count));
    const int64_t code_table_at = table_base + code_table_offset;

    if (m->get_font_shape_mode() != 0) {
        if (code_table_at >= in->get_tag_end_position()) {
            return;
        }
        in->set_position(static_cast<int>(code_table_at));
    } else {
        FontGlyphReader reader(in, m, f, table_base, 22);
        for (int i = 0; i < count; ++i) {
            if (!reader.read(i, offsets[static_cast<size_t>(i)])) {
                return;
            }
        }
        if (in->get_position() != code_table_at) {
            return;
        }
    }
    f->read_code_table(in);
    if (has_layout) {
        fontReadLayout(in, f);
    }
}

} // namespace

float font_zone_float(uint16_t bits)
{
    const uint32_t sign = uint32_t(bits >> 15) & 1u;
    const uint32_t exponent = uint32_t(bits >> 10) & 0x1Fu;
    const uint32_t fraction = bits & 0x3FFu;
    const uint32_t single = sign << 31 | (exponent != 0 ? exponent + 112 : 0) << 23 | fraction << 13;
    float value = 0.0f;
    std::memcpy(&value, &single, sizeof value);
    return value;
}

void define_font_loader(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const int id = in->read_u16();
    smart_ptr<font> f = new font(m->player_ref());
    f->movie_version = m->swf_version();
    if (tag_code == 10) {
        defineFont1(in, m, f.get());
    } else {
        defineFont2(in, m, f.get());
    }
    m->define_font(id, f.get());
}

void define_font_info_loader(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    font* f = fontOfTag(m, in->read_u16());
    if (f == nullptr) {
        return;
    }
    f->name = in->read_string_with_length();
    const uint8_t flags = in->read_u8();
    f->small_text = (flags & 0x20) != 0;
    f->shift_jis = (flags & 0x10) != 0;
    f->ansi = (flags & 0x08) != 0;
    f->italic = (flags & 0x04) != 0;
    f->bold = (flags & 0x02) != 0;
    f->wide_codes = (flags & 0x01) != 0;
    if (tag_code == 62) {
        in->read_u8(); // language code
    }
    f->read_code_table(in);
}

void define_font_align_zones_loader(swf_stream* in, int, movie_definition_sub* m)
{
    font* f = fontOfTag(m, in->read_u16());
    if (f == nullptr) {
        return;
    }
    f->csm_table_hint = static_cast<int>(in->read_uint(2));
    in->read_uint(6);
    f->zone_table.clear();
    for (size_t g = 0; g < f->glyphs.size(); ++g) {
        if (in->get_tag_bytes_left() < 1) {
            return;
        }
        const int zones = in->read_u8();
        if (in->get_tag_bytes_left() < zones * 4 + 1) {
            return;
        }
        font::zone_record record;
        for (int z = 0; z < zones; ++z) {
            font::zone_data data;
            data.coordinate = font_zone_float(in->read_u16());
            data.range = font_zone_float(in->read_u16());
            record.zones.push_back(data);
        }
        in->read_uint(6);
        record.mask_y = in->read_uint(1) != 0;
        record.mask_x = in->read_uint(1) != 0;
        f->zone_table.push_back(std::move(record));
    }
}

void csm_text_settings_loader(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    character_def* text = m->lookup_character(in->read_u16());
    if (text != nullptr) {
        text->read_text_settings(in, tag_code);
    }
}

void define_font_name_loader(swf_stream* in, int, movie_definition_sub* m)
{
    const int id = in->read_u16();
    swf_string name = in->read_string();
    in->read_string(); // the copyright notice
    font* f = fontOfTag(m, id);
    if (f == nullptr) {
        return;
    }
    f->name = name;
    f->bold = false;
    f->italic = false;
}

void register_font_tag_loaders()
{
    register_tag_loader(10, define_font_loader);
    register_tag_loader(48, define_font_loader);
    register_tag_loader(75, define_font_loader);
    register_tag_loader(13, define_font_info_loader);
    register_tag_loader(62, define_font_info_loader);
    register_tag_loader(73, define_font_align_zones_loader);
    register_tag_loader(74, csm_text_settings_loader);
    register_tag_loader(88, define_font_name_loader);
}

} // namespace gameswf
