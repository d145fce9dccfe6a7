#include "swf/text/text_field_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "swf/glyph_provider.h"
#include "swf/swf_utf8.h"
#include "swf/text/edit_text_character.h"
#include "swf/text/edit_text_character_def.h"
#include "swf/text/font.h"
#include "swf/text/glyph_run.h"
#include "swf/text/matrix.h"

namespace gameswf {

namespace {

void layoutScales(const matrix& m, float* x_scale, float* y_scale)
{
    const float m00 = m.m_[0][0];
    const float m01 = m.m_[0][1];
    const float m10 = m.m_[1][0];
    const float m11 = m.m_[1][1];
    *x_scale = std::sqrt(m00 * m00 + m10 * m10);
    if (m00 * m11 - m10 * m01 < 0) {
        *x_scale = -*x_scale;
    }
    *y_scale = std::sqrt(m01 * m01 + m11 * m11);
}

float layoutEm(const font* f)
{
    return f != nullptr ? float(f->units_per_em()) : 1024.0f;
}

// A fresh style start for the next line: the field's font, colour and
// height, at the pen.
void layoutFreshStart(edit_text_character* field, glyph_run& r)
{
    r.glyphs.clear();
    r.run_font = field->text_font;
    r.color = field->color;
    r.x_offset = field->pen_x;
    r.y_offset = field->pen_y;
    r.text_height = field->text_height;
    r.has_x_offset = true;
    r.has_y_offset = true;
}

void layoutAlign(edit_text_character* field, float width_used)
{
    if (field->alignment == 0) {
        return;
    }
    const edit_text_character_def* def = field->get_definition();
    const float box = def != nullptr ? def->bounds.m_x_max - def->bounds.m_x_min : 0.0f;
    const float free_width = box - field->right_margin - width_used - 80.0f;
    float shift = 0;
    if (field->alignment == 1) {
        shift = free_width;
    } else if (field->alignment == 2) {
        shift = free_width / 2.0f;
    }
    if (shift == 0 || !std::isfinite(shift)) {
        return;
    }
    for (size_t i = size_t(std::max(0, field->line_start)); i < field->runs.size(); ++i) {
        if (field->runs[i].has_x_offset) {
            field->runs[i].x_offset += shift;
        }
    }
    field->caret_x += shift;
}

void layoutEndLine(edit_text_character* field, glyph_run& r, int* last_space)
{
    field->runs.push_back(r);
    layoutAlign(field, field->pen_x);
    field->pen_x = std::max(0.0f, field->left_margin + field->indent);
    field->pen_y += r.text_height + r.line_spacing;
    layoutFreshStart(field, r);
    field->line_start = int(field->runs.size());
    *last_space = -1;
}

void layoutWrap(edit_text_character* field, glyph_run& r, int* last_space)
{
    field->runs.push_back(r);
    float width = field->pen_x;
    field->pen_x = field->left_margin;
    field->pen_y += r.text_height + r.line_spacing;
    layoutFreshStart(field, r);
    glyph_run& line = field->runs.back();
    if (*last_space < 0 || *last_space >= int(line.glyphs.size())) {
        if (!line.glyphs.empty()) {
            placed_glyph g = std::move(line.glyphs.back());
            line.glyphs.pop_back();
            field->pen_x += g.advance;
            width -= g.advance;
            r.glyphs.push_back(std::move(g));
        }
    } else {
        const size_t k = size_t(*last_space);
        width -= line.glyphs[k].advance;
        for (size_t i = k + 1; i < line.glyphs.size(); ++i) {
            field->pen_x += line.glyphs[i].advance;
            width -= line.glyphs[i].advance;
            r.glyphs.push_back(std::move(line.glyphs[i]));
        }
        line.glyphs.resize(k);
    }
    layoutAlign(field, width);
    field->line_start = int(field->runs.size());
    *last_space = -1;
}

} // namespace

bool text_field_scale_usable(const matrix& world)
{
    float x_scale = 0;
    float y_scale = 0;
    layoutScales(world, &x_scale, &y_scale);
    return std::isfinite(x_scale) && std::isfinite(y_scale) && x_scale != 0 && y_scale != 0;
}

void lay_out_text(edit_text_character* field, const char* text, glyph_run& r)
{
    font* f = r.run_font.get();
    const edit_text_character_def* def = field->get_definition();
    if (f == nullptr || def == nullptr || text == nullptr) {
        return;
    }
    float x_scale = 0;
    float y_scale = 0;
    layoutScales(field->world_matrix(), &x_scale, &y_scale);
    if (!std::isfinite(x_scale) || !std::isfinite(y_scale) || x_scale == 0 || y_scale == 0) {
        return;
    }
    const float em = layoutEm(f);
    const float pixels = r.text_height * y_scale / 20.0f;
    const int pixel_size = pixels > 0 && pixels < 4096.0f ? int(pixels) : 0;

    std::string stars;
    if (field->password) {
        stars.assign(std::strlen(text), '*');
        text = stars.c_str();
    }
    const float gs = r.glyph_scale;
    const float box_width = def->bounds.m_x_max - def->bounds.m_x_min;
    field->text_bounds = rect(field->pen_x, field->pen_x, field->pen_y - f->descent * gs + r.text_height,
                              field->pen_y - f->descent * gs + r.text_height);
    field->caret_x = field->pen_x;
    field->caret_y = field->pen_y;
    int last_space = -1;
    uint32_t previous = 0xFFFF;
    glyph_provider* provider = get_glyph_provider();
    const float advance_factor = gs * y_scale / x_scale;
    struct layout_bitmap {
        bitmap_info* bitmap = nullptr;
        float uv[4] = {0, 0, 0, 0};
    };
    std::unordered_map<uint32_t, layout_bitmap> bitmaps;

    const char* start = text;
    const char* p = text;
    for (;;) {
        if (field->laid_out_glyphs >= edit_text_character::MAX_LAYOUT_GLYPHS) {
            break;
        }
        const uint32_t code = decode_utf8(&p);
        if (code == 0) {
            break;
        }
        ++field->laid_out_glyphs;
        if (code <= 0xFFFF && previous <= 0xFFFF) {
            field->pen_x += f->kerning_adjustment(uint16_t(previous), uint16_t(code)) * gs;
        }
        field->text_bounds.expand_to_point(field->pen_x, field->pen_y + f->descent * gs);
        if (code == 8) {
            if (!r.glyphs.empty()) {
                field->pen_x -= r.glyphs.back().advance;
                r.glyphs.back().advance = 0;
            }
            previous = 8;
        } else if (code == 10 || code == 13) {
            layoutEndLine(field, r, &last_space);
            previous = code;
        } else {
            if (code == 32) {
                last_space = int(r.glyphs.size());
            }
            placed_glyph g;
            g.index = code <= 0xFFFF ? f->glyph_index(uint16_t(code)) : -1;
            shape_character_def* shape = g.index >= 0 ? f->glyph_shape(g.index) : nullptr;
            g.shape = shape;
            g.advance = 512.0f * em / 1024.0f;
            if (provider != nullptr && shape != nullptr && pixel_size > 0) {
                // One provider call per distinct code of the piece.
                auto known = bitmaps.find(code);
                if (known == bitmaps.end()) {
                    layout_bitmap b;
                    b.bitmap = provider->get_glyph(shape, uint16_t(code), f->name, f->bold, f->italic, pixel_size,
                                                   f->units_per_em(), b.uv, nullptr);
                    known = bitmaps.emplace(code, b).first;
                }
                const float* uv = known->second.uv;
                g.bitmap = known->second.bitmap;
                if (g.bitmap) {
                    g.u_origin = uv[0];
                    g.u_right = uv[1];
                    g.v_origin = uv[2];
                    g.v_bottom = uv[3];
                    g.pixel_size = pixel_size;
                }
            }
            if (g.index >= 0 && size_t(g.index) < f->advance_table.size()) {
                g.advance = f->advance_table[size_t(g.index)];
            }
            g.advance *= advance_factor;
            if (!std::isfinite(g.advance)) {
                g.advance = 0;
            }
            field->pen_x += g.advance;
            r.glyphs.push_back(std::move(g));
            previous = code;
            if (def->multiline && field->pen_x >= box_width - field->right_margin - 80.0f) {
                layoutWrap(field, r, &last_space);
            }
        }
        // The caret stands after the last character before the cursor (a
        // byte offset).
        if (p - start <= field->cursor) {
            field->caret_x = field->pen_x;
            field->caret_y = field->pen_y;
        }
    }
    field->caret_x += f->leading * gs;
    field->caret_y -= (f->leading - f->descent) * gs + r.text_height;
    field->runs.push_back(r);
    layoutAlign(field, field->pen_x);
    // The next piece continues at the pen with a run of its own.
    r.glyphs.clear();
    r.x_offset = field->pen_x;
    r.y_offset = field->pen_y;
    r.has_x_offset = true;
    r.has_y_offset = true;
}

void relayout_text_field(edit_text_character* field)
{
    font* f = field->text_font.get();
    const edit_text_character_def* def = field->get_definition();
    if (f == nullptr || def == nullptr) {
        return;
    }
    field->runs.clear();
    field->line_start = 0;
    field->laid_out_glyphs = 0;
    if (!text_field_scale_usable(field->world_matrix())) {
        return;
    }
    const float h = field->text_height;
    const float gs = h / layoutEm(f);
    glyph_run r;
    r.font_id = -1;
    r.run_font = f;
    r.color = field->color;
    r.text_height = h;
    r.glyph_scale = gs;
    r.line_spacing = f->leading * gs + field->leading;
    r.x_offset = std::max(0.0f, field->left_margin + field->indent) + def->bounds.m_x_min;
    r.y_offset = (f->leading - f->descent) * gs + h + def->bounds.m_y_min;
    r.has_x_offset = true;
    r.has_y_offset = true;
    field->pen_x = r.x_offset;
    field->pen_y = r.y_offset;
    const swf_string& text = field->get_text();
    if (def->html && text.length() >= 2 && text[0] == '<' && text[1] == 'p') {
        lay_out_markup(field, text.c_str(), text.length(), r);
    } else {
        lay_out_text(field, text.c_str(), r);
    }
}

}  // namespace gameswf
