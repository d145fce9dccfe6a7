#include "swf/shape/morph2_character_def.h"

#include <algorithm>
#include <cmath>

#include "swf/bitmap_info.h"
#include "swf/shape/mesh_set.h"
#include "swf/movie_definition_sub.h"
#include "swf/swf_stream.h"
#include "swf/text/matrix.h"

namespace gameswf {

namespace {

int readMorphCount(swf_stream* in)
{
    int count = in->read_u8();
    if (count == 255) {
        count = in->read_u16();
    }
    return count;
}

rgba readMorphColor(swf_stream* in)
{
    rgba c;
    c.r = in->read_u8();
    c.g = in->read_u8();
    c.b = in->read_u8();
    c.a = in->read_u8();
    return c;
}

float morphLerp(float a, float b, float t)
{
    const float v = a + (b - a) * t;
    return std::isfinite(v) ? v : 0.0f;
}

uint8_t morphChannel(uint8_t a, uint8_t b, float t)
{
    const float v = float(a) + (float(b) - float(a)) * t + 0.5f;
    if (!(v > 0.0f)) {
        return 0;
    }
    return v >= 255.0f ? 255 : uint8_t(int(v));
}

rgba morphColor(const rgba& a, const rgba& b, float t)
{
    rgba c;
    c.r = morphChannel(a.r, b.r, t);
    c.g = morphChannel(a.g, b.g, t);
    c.b = morphChannel(a.b, b.b, t);
    c.a = morphChannel(a.a, b.a, t);
    return c;
}

shape_edge morphEdge(const shape_edge& a, const shape_edge& b, float t)
{
    shape_edge e;
    e.cx = morphLerp(a.cx, b.cx, t);
    e.cy = morphLerp(a.cy, b.cy, t);
    e.ax = morphLerp(a.ax, b.ax, t);
    e.ay = morphLerp(a.ay, b.ay, t);
    return e;
}

}  // namespace

morph2_character_def::morph2_character_def(const weak_ptr<player>& owner)
    : shape_character_def(owner), start_shape(owner), end_shape(owner)
{
}

morph2_character_def::~morph2_character_def() = default;

bool morph2_character_def::read_morph_fill_style(swf_stream* in, int tag_code, movie_definition_sub* definition,
                                                 fill_style* start, fill_style* end)
{
    const int type = in->read_u8();
    start->type = type;
    end->type = type;
    // Focal gradients share the gradient layout (they are read, not drawn),
    // and every bitmap kind the bitmap layout, so the fields after them parse.
    if (type == fill_style::LINEAR_GRADIENT || type == fill_style::RADIAL_GRADIENT ||
        type == fill_style::FOCAL_GRADIENT) {
        const bool radial = type != fill_style::LINEAR_GRADIENT;
        matrix m;
        load_matrix(&m, in);
        start->gradient_matrix = fill_style::gradient_space(m, radial);
        load_matrix(&m, in);
        end->gradient_matrix = fill_style::gradient_space(m, radial);
        const int count = in->read_u8();
        // Each record pair takes ten bytes.
        if (count * 10 > in->get_tag_bytes_left()) {
            return false;
        }
        start->gradients.resize(size_t(count));
        end->gradients.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            read_gradient_entry(&start->gradients[size_t(i)], in, tag_code);
            read_gradient_entry(&end->gradients[size_t(i)], in, tag_code);
        }
        if (count > 0) {
            start->color = start->gradients[0].color;
            end->color = end->gradients[0].color;
        }
    } else if (type >= fill_style::BITMAP_REPEAT && type <= fill_style::BITMAP_CLIP_HARD) {
        const int id = in->read_u16();
        start->bitmap_character = definition != nullptr ? definition->lookup_bitmap_character(id) : nullptr;
        end->bitmap_character = start->bitmap_character;
        matrix m;
        load_matrix(&m, in);
        make_inverse(&start->bitmap_matrix, m);
        load_matrix(&m, in);
        make_inverse(&end->bitmap_matrix, m);
    } else if (type == fill_style::SOLID) {
        start->color = readMorphColor(in);
        end->color = readMorphColor(in);
    }
    return true;
}

void morph2_character_def::read_morph_shape(swf_stream* in, int tag_code, movie_definition_sub* definition)
{
    load_rect(&start_shape.bounds, in);
    load_rect(&end_shape.bounds, in);
    if (tag_code == 84) {
        rect dropped;
        load_rect(&dropped, in);
        load_rect(&dropped, in);
        in->align();
        in->read_uint(6);
        uses_non_scaling_strokes = in->read_uint(1) != 0;
        uses_scaling_strokes = in->read_uint(1) != 0;
    }
    end_edges_offset = in->read_u32();

    bool ok = true;
    const int fill_count = readMorphCount(in);
    // A fill count larger than the bytes left is a damaged tag.
    ok = ok && fill_count <= in->get_tag_bytes_left();
    for (int i = 0; ok && i < fill_count; ++i) {
        fill_style start;
        fill_style end;
        ok = read_morph_fill_style(in, tag_code, definition, &start, &end);
        if (ok) {
            start_shape.fill_styles.push_back(start);
            end_shape.fill_styles.push_back(end);
        }
    }
    const int line_count = ok ? readMorphCount(in) : 0;
    ok = ok && line_count <= in->get_tag_bytes_left();
    for (int i = 0; ok && i < line_count; ++i) {
        line_style start;
        line_style end;
        start.width = in->read_u16();
        end.width = in->read_u16();
        if (tag_code == 84) {
            in->read_uint(2);
            const int join = int(in->read_uint(2));
            const bool has_fill = in->read_uint(1) != 0;
            in->read_uint(11);
            if (join == 2) {
                in->read_u16();
            }
            if (has_fill) {
                fill_style dropped_start;
                fill_style dropped_end;
                read_morph_fill_style(in, tag_code, definition, &dropped_start, &dropped_end);
            } else {
                start.color = readMorphColor(in);
                end.color = readMorphColor(in);
            }
        } else {
            start.color = readMorphColor(in);
            end.color = readMorphColor(in);
        }
        start_shape.line_styles.push_back(start);
        end_shape.line_styles.push_back(end);
    }
    if (ok) {
        start_shape.read_shape_tag(in, tag_code, false, definition);
        in->align();
        end_shape.read_shape_tag(in, tag_code, false, definition);
    }

    // The interpolated shape is sized once; drawing only overwrites it.
    fill_styles.resize(start_shape.fill_styles.size());
    for (size_t i = 0; i < fill_styles.size(); ++i) {
        fill_styles[i].gradients.resize(start_shape.fill_styles[i].gradients.size());
    }
    line_styles.resize(start_shape.line_styles.size());
    paths.resize(start_shape.paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        paths[i].edges.resize(start_shape.paths[i].edges.size());
    }
}

void morph2_character_def::interpolate(float r)
{
    const rect& sb = start_shape.bounds;
    const rect& eb = end_shape.bounds;
    bounds.m_x_min = morphLerp(sb.m_x_min, eb.m_x_min, r);
    bounds.m_x_max = morphLerp(sb.m_x_max, eb.m_x_max, r);
    bounds.m_y_min = morphLerp(sb.m_y_min, eb.m_y_min, r);
    bounds.m_y_max = morphLerp(sb.m_y_max, eb.m_y_max, r);

    const size_t fill_count = std::min(fill_styles.size(), end_shape.fill_styles.size());
    for (size_t i = 0; i < fill_count; ++i) {
        const fill_style& a = start_shape.fill_styles[i];
        const fill_style& b = end_shape.fill_styles[i];
        fill_style& f = fill_styles[i];
        f.type = a.type;
        f.color = morphColor(a.color, b.color, r);
        const size_t n = std::min({f.gradients.size(), a.gradients.size(), b.gradients.size()});
        for (size_t g = 0; g < n; ++g) {
            f.gradients[g].ratio = morphChannel(a.gradients[g].ratio, b.gradients[g].ratio, r);
            f.gradients[g].color = morphColor(a.gradients[g].color, b.gradients[g].color, r);
        }
        f.gradient_matrix.set_lerp(a.gradient_matrix, b.gradient_matrix, r);
        f.bitmap_matrix.set_lerp(a.bitmap_matrix, b.bitmap_matrix, r);
        f.bitmap_character = a.bitmap_character;
        f.gradient_bitmap = nullptr;
    }
    const size_t line_count = std::min(line_styles.size(), end_shape.line_styles.size());
    for (size_t i = 0; i < line_count; ++i) {
        const line_style& a = start_shape.line_styles[i];
        const line_style& b = end_shape.line_styles[i];
        const float w = float(a.width) + (float(b.width) - float(a.width)) * r + 0.5f;
        line_styles[i].width = !(w > 0.0f) ? 0 : (w >= 65535.0f ? 65535 : uint16_t(int(w)));
        line_styles[i].color = morphColor(a.color, b.color, r);
    }

    // The end edges are walked as one sequence; when the end shape runs out
    // the start edges are kept as they are.
    const std::vector<shape_path>& ends = end_shape.paths;
    size_t j = 0;
    size_t k = 0;
    auto skip_empty = [&]() {
        while (j < ends.size() && ends[j].edges.empty()) {
            ++j;
        }
    };
    skip_empty();
    for (size_t i = 0; i < paths.size(); ++i) {
        const shape_path& s = start_shape.paths[i];
        shape_path& p = paths[i];
        p.fill0 = s.fill1;
        p.fill1 = s.fill0;
        p.line = s.line;
        p.new_shape = false;
        if (j < ends.size()) {
            p.ax = morphLerp(s.ax, ends[j].ax, r);
            p.ay = morphLerp(s.ay, ends[j].ay, r);
        } else {
            p.ax = s.ax;
            p.ay = s.ay;
        }
        for (size_t n = 0; n < p.edges.size(); ++n) {
            if (j < ends.size()) {
                p.edges[n] = morphEdge(s.edges[n], ends[j].edges[k], r);
                if (++k >= ends[j].edges.size()) {
                    ++j;
                    k = 0;
                    skip_empty();
                }
            } else {
                p.edges[n] = s.edges[n];
            }
        }
    }
}

void morph2_character_def::draw_instance(character* instance)
{
    instance_view view;
    if (!view_instance(instance, &view)) {
        return;
    }
    const float r = view.ratio;
    if (!(cached_mesh && last_ratio == r)) {
        const float needed = mesh_set::needed_tolerance(view.world_matrix, view.pixel_scale);
        if (!(needed > 0.0f)) {
            return;
        }
        interpolate(r);
        cached_mesh.reset();
        last_ratio = r;
        cached_mesh = build_mesh_set(needed * 0.75f, fill_styles, line_styles);
    }
    cached_mesh->draw(view.world_matrix, view.world_cxform, fill_styles, line_styles, 0);
}

}  // namespace gameswf
