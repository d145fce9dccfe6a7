#include "swf/text/text_character_def.h"

#include <cmath>
#include <unordered_map>

#include "swf/display/character.h"
#include "swf/glyph_provider.h"
#include "swf/movie_definition_sub.h"
#include "swf/render_handler.h"
#include "swf/shape/fill_style.h"
#include "swf/shape/line_style.h"
#include "swf/swf_stream.h"
#include "swf/text/cxform.h"

namespace gameswf {

void text_render_settings::read(swf_stream* in)
{
    flash_type = in->read_uint(2) != 0;
    grid_fit = in->read_uint(3);
    in->read_uint(3);
    thickness = in->read_float();
    sharpness = in->read_float();
    in->read_u8();
}

text_character_def::text_character_def(const weak_ptr<player>& owner)
    : character_def(owner), text_bounds(0, 0, 0, 0)
{
}

text_character_def::~text_character_def() = default;

bool text_character_def::is_instance_of(int class_id) const
{
    return class_id == CHARACTER_DEFINITION;
}

void text_character_def::local_bounds(rect* bounds)
{
    if (bounds != nullptr) {
        *bounds = text_bounds;
    }
}

void text_character_def::read_text_settings(swf_stream* in, int)
{
    settings.read(in);
}

font* resolve_run_font(run_style& run, movie_definition_sub* m)
{
    if (!run.run_font && m != nullptr && run.font_id >= 0) {
        character_def* c = m->lookup_font(run.font_id);
        if (c != nullptr && c->is_instance_of(character_def::FONT)) {
            run.run_font = static_cast<font*>(c);
        }
    }
    return run.run_font.get();
}

void text_character_def::read(swf_stream* in, int tag_code, movie_definition_sub* movie)
{
    load_rect(&text_bounds, in);
    load_matrix(&text_matrix, in);
    const int glyph_bits = in->read_u8();
    const int advance_bits = in->read_u8();

    run_style style;
    style.color = rgba(255, 255, 255, 255);
    int total_glyphs = 0;
    bool expect_style = true;
    const int tag_end = in->get_tag_end_position();
    while (in->get_position() < tag_end) {
        const uint8_t first = in->read_u8();
        if (first == 0) {
            break;
        }
        if (expect_style) {
            const bool has_font = (first & 0x08) != 0;
            if (has_font) {
                style.font_id = in->read_u16();
                style.run_font = nullptr;
                // Fonts come before the texts that use them: resolved now, so
                // drawing never needs the movie.
                resolve_run_font(style, movie);
            }
            if (first & 0x04) {
                style.color.r = in->read_u8();
                style.color.g = in->read_u8();
                style.color.b = in->read_u8();
                style.color.a = tag_code == 33 ? in->read_u8() : 255;
            }
            style.has_x_offset = (first & 0x01) != 0;
            style.x_offset = style.has_x_offset ? float(in->read_s16()) : 0.0f;
            style.has_y_offset = (first & 0x02) != 0;
            style.y_offset = style.has_y_offset ? float(in->read_s16()) : 0.0f;
            if (has_font) {
                style.text_height = float(in->read_u16());
            }
        } else {
            const int count = first;
            glyph_run run;
            static_cast<run_style&>(run) = style;
            for (int i = 0; i < count && total_glyphs < MAX_GLYPHS && in->get_position() < tag_end; ++i) {
                placed_glyph g;
                g.index = int(in->read_uint(glyph_bits));
                g.advance = float(in->read_sint(advance_bits));
                run.glyphs.push_back(std::move(g));
                ++total_glyphs;
            }
            runs.push_back(std::move(run));
            if (total_glyphs >= MAX_GLYPHS) {
                break;
            }
        }
        expect_style = !expect_style;
    }
}

namespace {

// The character code of a glyph index: the first entry of the code table
// that maps to it; false when none does.
bool textCodeOfGlyph(const font& f, int index, uint16_t* code)
{
    bool found = false;
    for (const auto& entry : f.code_table) {
        if (entry.second == index && (!found || entry.first < *code)) {
            *code = entry.first;
            found = true;
        }
    }
    return found;
}

float textEmSquare(const font& f)
{
    return float(f.units_per_em());
}

} // namespace

void text_character_def::prepare_bitmaps()
{
    bitmaps_prepared = true;
    glyph_provider* provider = get_glyph_provider();
    if (provider == nullptr) {
        return;
    }
    for (glyph_run& run : runs) {
        font* f = run.run_font.get();
        if (f == nullptr) {
            continue;
        }
        // One code table walk per distinct index of the run's font.
        std::unordered_map<int, int> codes;
        for (placed_glyph& g : run.glyphs) {
            if (g.index < 0) {
                continue;
            }
            auto known = codes.find(g.index);
            if (known == codes.end()) {
                uint16_t code = 0;
                known = codes.emplace(g.index, textCodeOfGlyph(*f, g.index, &code) ? int(code) : -1).first;
            }
            if (known->second < 0) {
                continue;
            }
            shape_character_def* shape = f->glyph_shape(g.index);
            g.shape = shape;
            if (shape == nullptr) {
                continue;
            }
            g.pixel_size = int(int(run.text_height) / 20);
            float uv[4] = {0, 0, 0, 0};
            g.bitmap = provider->get_glyph(shape, uint16_t(known->second), f->name, f->bold, f->italic,
                                           g.pixel_size, f->units_per_em(), uv, nullptr);
            g.u_origin = uv[0];
            g.u_right = uv[1];
            g.v_origin = uv[2];
            g.v_bottom = uv[3];
        }
    }
}

void text_character_def::draw_instance(character* instance)
{
    if (!bitmaps_prepared) {
        prepare_bitmaps();
    }
    draw_glyph_runs(text_matrix, instance, runs, nullptr);
}

void draw_glyph_runs(const matrix& text_matrix, character* instance, std::vector<glyph_run>& runs,
                     movie_definition_sub* movie)
{
    render_handler* r = s_render_handler;
    if (r == nullptr || instance == nullptr) {
        return;
    }
    shape_character_def::instance_view view;
    if (!shape_character_def::view_instance(instance, &view)) {
        view.world_matrix = instance->world_matrix();
        view.world_cxform = instance->world_cxform();
    }
    matrix base = view.world_matrix;
    base.concatenate(text_matrix);

    std::vector<fill_style> fills(1);
    const std::vector<line_style> lines;
    gameswf::movie_definition* instance_movie = movie != nullptr ? movie : instance->movie_definition();
    movie_definition_sub* fonts =
        instance_movie != nullptr && instance_movie->is_instance_of(character_def::MOVIE_DEFINITION_BASE)
            ? static_cast<movie_definition_sub*>(instance_movie)
            : nullptr;

    float pen_x = 0;
    float pen_y = 0;
    for (glyph_run& run : runs) {
        font* f = resolve_run_font(run, fonts);
        if (f == nullptr) {
            continue;
        }
        const float em = textEmSquare(*f);
        const float scale = run.text_height / em;
        if (run.has_x_offset) {
            pen_x = run.x_offset;
        }
        if (run.has_y_offset) {
            pen_y = run.y_offset;
        }
        fills[0].color = run.color;
        rgba drawn = run.color;
        view.world_cxform.transform(&drawn.r, &drawn.g, &drawn.b, &drawn.a);
        const uint32_t drawn_word = drawn.to_word();
        for (placed_glyph& g : run.glyphs) {
            matrix m = base;
            m.concatenate_translation(pen_x, pen_y);
            m.concatenate_scale(scale, scale);
            if (g.bitmap) {
                const float size = float(g.pixel_size > 0 ? g.pixel_size : 1);
                const float fw = em * float(g.bitmap->get_width()) / size;
                const float fh = em * float(g.bitmap->get_height()) / size;
                const rect coords(-(g.u_origin * fw), (g.u_right - g.u_origin) * fw, -(g.v_origin * fh),
                                  (g.v_bottom - g.v_origin) * fh);
                const rect uv(0, g.u_right, 0, g.v_bottom);
                r->draw_bitmap(m, g.bitmap.get(), coords, uv, drawn_word);
            } else if (g.index == -1) {
                // The empty box, in an em of 1024 units scaled to the font's.
                const float k = em / 1024.0f;
                const int16_t box[10] = {int16_t(32 * k),  int16_t(32 * k),  int16_t(480 * k), int16_t(32 * k),
                                         int16_t(480 * k), int16_t(-656 * k), int16_t(32 * k),  int16_t(-656 * k),
                                         int16_t(32 * k),  int16_t(32 * k)};
                r->set_matrix(m);
                r->line_style_color(drawn_word);
                r->draw_line_strip(box, 5);
            } else {
                shape_character_def* shape = g.shape ? g.shape.get() : f->glyph_shape(g.index);
                if (shape != nullptr) {
                    shape->draw_with_cache(m, view.world_cxform, fills, lines, 0, view.pixel_scale);
                }
            }
            pen_x += g.advance;
        }
    }
}

void load_static_text(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const int id = in->read_u16();
    smart_ptr<text_character_def> def(new text_character_def(m->player_ref()));
    def->read(in, tag_code, m);
    m->define_character(id, def.get());
}

}  // namespace gameswf
