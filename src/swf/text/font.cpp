#include "swf/text/font.h"

#include "swf/shape/shape_character_def.h"
#include "swf/swf_stream.h"

namespace gameswf {

font::font(const weak_ptr<player>& owner_player)
    : character_def(owner_player)
    , name("Times New Roman")
{
    code_table.max_load_factor(1.0f);
    kerning.max_load_factor(1.0f);
}

font::~font() = default;

bool font::is_instance_of(int class_id) const
{
    return class_id == CHARACTER_DEFINITION || class_id == FONT;
}

void font::write_cache(swf_file*, int) {}

void font::read_cache(swf_file*) {}

void font::read_code_table(swf_stream* in)
{
    const int count = static_cast<int>(glyphs.size());
    const int width = wide_codes ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        if (in->get_tag_bytes_left() < width) {
            return;
        }
        const uint16_t code = wide_codes ? in->read_u16() : in->read_u8();
        code_table[code] = i;
    }
}

int font::glyph_index(uint16_t code) const
{
    auto it = code_table.find(code);
    return it == code_table.end() ? -1 : it->second;
}

shape_character_def* font::glyph_shape(int index) const
{
    if (index < 0 || index >= static_cast<int>(glyphs.size())) {
        return nullptr;
    }
    return glyphs[static_cast<size_t>(index)].get();
}

float font::kerning_adjustment(uint16_t code1, uint16_t code2) const
{
    auto it = kerning.find(kerning_key(code1, code2));
    return it == kerning.end() ? 0.0f : it->second;
}

} // namespace gameswf
