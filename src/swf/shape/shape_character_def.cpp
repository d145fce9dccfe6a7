#include "swf/shape/shape_character_def.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "swf/shape/mesh_set.h"
#include "swf/shape/trapezoid_accepter.h"
#include "swf/shape/trapezoid_tesselator.h"
#include "swf/shape/triangle_receiver.h"
#include "swf/shape/triangle_tesselator.h"
#include "swf/swf_stream.h"

namespace gameswf {

namespace {

// Counts the bits the SHAPE records take from the stream. The stream reads
// zeros beyond the open tag's end, so only the count tells whether a record
// ran past it.
class shape_bit_reader {
public:
    explicit shape_bit_reader(swf_stream* in) : in_(in) { realign(); }

    uint32_t u(int n)
    {
        bits_ += n;
        return in_->read_uint(n);
    }
    int32_t s(int n)
    {
        bits_ += n;
        return in_->read_sint(n);
    }
    bool past_end() const { return base_ * 8 + bits_ > end_ * 8; }
    void realign()
    {
        in_->align();
        base_ = in_->get_position();
        end_ = in_->get_tag_end_position();
        bits_ = 0;
    }

private:
    swf_stream* in_;
    int64_t base_ = 0;
    int64_t end_ = 0;
    int64_t bits_ = 0;
};

// Reads a style count; 255 announces a 16-bit count when `wide` is set.
int readStyleCount(swf_stream* in, bool wide)
{
    int count = in->read_u8();
    if (wide && count == 255) {
        count = in->read_u16();
    }
    return count;
}

}  // namespace

shape_character_def::shape_character_def(const weak_ptr<player>& owner) : character_def(owner) {}

shape_character_def::~shape_character_def() = default;

bool read_fill_style_array(std::vector<fill_style>* styles, swf_stream* in, int tag_code,
                           movie_definition_sub* definition)
{
    const int count = readStyleCount(in, tag_code >= 3);
    // Every record takes at least one byte: a larger count is a damaged tag.
    if (count > in->get_tag_bytes_left()) {
        return false;
    }
    styles->reserve(styles->size() + size_t(count));
    for (int i = 0; i < count; ++i) {
        styles->emplace_back();
        styles->back().read_fill_record(in, tag_code, definition);
    }
    return true;
}

bool read_line_style_array(std::vector<line_style>* styles, swf_stream* in, int tag_code,
                           movie_definition_sub* definition)
{
    const int count = readStyleCount(in, true);
    if (count > in->get_tag_bytes_left()) {
        return false;
    }
    styles->reserve(styles->size() + size_t(count));
    for (int i = 0; i < count; ++i) {
        styles->emplace_back();
        line_style& s = styles->back();
        s.width = in->read_u16();
        if (tag_code == 83) {
            s.start_cap = uint8_t(in->read_uint(2));
            s.join = uint8_t(in->read_uint(2));
            s.has_fill = in->read_uint(1) != 0;
            s.no_hscale = in->read_uint(1) != 0;
            s.no_vscale = in->read_uint(1) != 0;
            s.pixel_hinting = in->read_uint(1) != 0;
            in->read_uint(5);
            s.no_close = in->read_uint(1) != 0;
            s.end_cap = uint8_t(in->read_uint(2));
            if (s.join == 2) {
                s.miter_limit = in->read_u16();
            }
            if (s.has_fill) {
                s.fill.read_fill_record(in, 83, definition);
            } else {
                s.color.r = in->read_u8();
                s.color.g = in->read_u8();
                s.color.b = in->read_u8();
                s.color.a = in->read_u8();
            }
        } else {
            s.color.r = in->read_u8();
            s.color.g = in->read_u8();
            s.color.b = in->read_u8();
            s.color.a = tag_code >= 23 ? in->read_u8() : 255;
        }
    }
    return true;
}

void shape_character_def::read_shape_tag(swf_stream* in, int tag_code, bool with_styles,
                                         movie_definition_sub* definition)
{
    if (with_styles) {
        load_rect(&bounds, in);
        if (tag_code == 83) {
            load_rect(&edge_bounds, in);
            const int flags = in->read_u8();
            uses_non_scaling_strokes = (flags & 2) != 0;
            uses_scaling_strokes = (flags & 1) != 0;
        }
        if (!read_fill_style_array(&fill_styles, in, tag_code, definition) ||
            !read_line_style_array(&line_styles, in, tag_code, definition)) {
            return;
        }
    }
    shape_bit_reader r(in);
    int fill_bits = int(r.u(4));
    int line_bits = int(r.u(4));

    shape_path current;
    float x = 0.0f;
    float y = 0.0f;
    int fill_base = 0;
    int line_base = 0;
    size_t edge_count = 0;
    auto close_current = [&]() {
        if (current.edges.empty()) {
            return false;
        }
        paths.push_back(current);
        current.edges.clear();
        return true;
    };
    auto read_style = [&](int bits, int base) {
        if (close_current()) {
            current.ax = x;
            current.ay = y;
        }
        const int style = int(r.u(bits));
        return style > 0 ? style + base : 0;
    };

    // A damaged record stream ends the shape where its tag ends; what was
    // complete before stays.
    while (!r.past_end() && edge_count < MAX_EDGES) {
        if (r.u(1) == 0) {
            const int flags = int(r.u(5));
            if (flags == 0) {
                break;
            }
            if (flags & 0x01) {
                const int bits = int(r.u(5));
                const float mx = float(r.s(bits));
                const float my = float(r.s(bits));
                if (r.past_end()) {
                    break;
                }
                close_current();
                x = mx;
                y = my;
                current.ax = x;
                current.ay = y;
            }
            if ((flags & 0x02) && fill_bits > 0) {
                current.fill0 = read_style(fill_bits, fill_base);
            }
            if ((flags & 0x04) && fill_bits > 0) {
                current.fill1 = read_style(fill_bits, fill_base);
            }
            if ((flags & 0x08) && line_bits > 0) {
                current.line = read_style(line_bits, line_base);
            }
            if (r.past_end()) {
                break;
            }
            if (flags & 0x10) {
                // The path drawn so far keeps its styles; edges that follow
                // before new styles are chosen belong to none of them.
                if (close_current()) {
                    current.fill0 = -1;
                    current.fill1 = -1;
                    current.line = -1;
                }
                shape_path marker;
                marker.new_shape = true;
                paths.push_back(marker);
                fill_base = int(fill_styles.size());
                line_base = int(line_styles.size());
                if (!read_fill_style_array(&fill_styles, in, tag_code, definition) ||
                    !read_line_style_array(&line_styles, in, tag_code, definition)) {
                    return;
                }
                r.realign();
                fill_bits = int(r.u(4));
                line_bits = int(r.u(4));
            }
            continue;
        }
        const bool straight = r.u(1) != 0;
        const int n = int(r.u(4)) + 2;
        shape_edge e;
        if (!straight) {
            const float cdx = float(r.s(n));
            const float cdy = float(r.s(n));
            const float adx = float(r.s(n));
            const float ady = float(r.s(n));
            e.cx = x + cdx;
            e.cy = y + cdy;
            e.ax = e.cx + adx;
            e.ay = e.cy + ady;
        } else {
            float dx = 0.0f;
            float dy = 0.0f;
            if (r.u(1) != 0) {
                dx = float(r.s(n));
                dy = float(r.s(n));
            } else if (r.u(1) != 0) {
                dy = float(r.s(n));
            } else {
                dx = float(r.s(n));
            }
            e.ax = x + dx;
            e.ay = y + dy;
            e.cx = e.ax;
            e.cy = e.ay;
        }
        if (r.past_end()) {
            break;
        }
        x = e.ax;
        y = e.ay;
        current.edges.push_back(e);
        ++edge_count;
    }
    close_current();
}

bool paths_contain_point(const std::vector<shape_path>& paths, float x, float y)
{
    int crossings = 0;
    for (const shape_path& path : paths) {
        if (path.edges.empty() || path.fill0 < 0) {
            continue;
        }
        float x0 = path.ax;
        float y0 = path.ay;
        for (const shape_edge& e : path.edges) {
            const float x1 = e.ax;
            const float y1 = e.ay;
            if (e.is_straight()) {
                const float lhs = x0 * (y1 - y0) + (y - y0) * (x1 - x0);
                const float rhs = (y1 - y0) * x;
                if ((y0 < y && y <= y1 && lhs > rhs) || (y1 <= y && y < y0 && lhs < rhs)) {
                    ++crossings;
                }
            } else {
                const float cx = e.cx;
                const float cy = e.cy;
                const bool above = y > y0 && y > cy && y > y1;
                const bool below = y < y0 && y < cy && y < y1;
                const bool right = x > x0 && x > cx && x > x1;
                if (!above && !below && !right) {
                    const double a = double(y0) + double(y1) - 2.0 * double(cy);
                    const double b = 2.0 * (double(cy) - double(y0));
                    const double c = double(y0) - double(y);
                    const double d = b * b - 4.0 * a * c;
                    if (d >= 0.0) {
                        const double sq = std::sqrt(d);
                        const double q = b >= 0.0 ? -0.5 * (b + sq) : -0.5 * (b - sq);
                        auto count_root = [&](double t) {
                            if (t >= 0.0 && t < 1.0) {
                                const double xt = (double(x0) + double(x1) - 2.0 * double(cx)) * t * t +
                                                  2.0 * (double(cx) - double(x0)) * t + double(x0);
                                if (double(x) < xt) {
                                    ++crossings;
                                }
                            }
                        };
                        if (a != 0.0) {
                            count_root(q / a);
                        }
                        if (q != 0.0) {
                            count_root(c / q);
                        }
                    }
                }
            }
            x0 = x1;
            y0 = y1;
        }
    }
    return (crossings & 1) != 0;
}

bool shape_character_def::hit_test_local(float x, float y)
{
    if (bounds.m_x_max - bounds.m_x_min < 1200.0f && bounds.m_y_max - bounds.m_y_min < 1200.0f) {
        const double cx = double(int((bounds.m_x_min + bounds.m_x_max) * 0.5f));
        const double cy = double(int((bounds.m_y_min + bounds.m_y_max) * 0.5f));
        const double dx = double(x) - cx;
        const double dy = double(y) - cy;
        if (dx * dx + dy * dy < 360000.0) {
            return true;
        }
    }
    if (x < bounds.m_x_min || x > bounds.m_x_max || y < bounds.m_y_min || y > bounds.m_y_max) {
        return false;
    }
    return paths_contain_point(paths, x, y);
}

void shape_character_def::local_bounds(rect* r)
{
    *r = bounds;
}

rect compute_path_bounds(const std::vector<shape_path>& paths)
{
    const float big = std::numeric_limits<float>::max();
    rect r;
    r.m_x_min = big;
    r.m_y_min = big;
    r.m_x_max = -big;
    r.m_y_max = -big;
    auto widen = [&r](float x, float y) {
        // A NaN bound gives way to the next value compared.
        if (!(r.m_x_min <= x)) r.m_x_min = x;
        if (!(r.m_x_max >= x)) r.m_x_max = x;
        if (!(r.m_y_min <= y)) r.m_y_min = y;
        if (!(r.m_y_max >= y)) r.m_y_max = y;
    };
    for (const shape_path& path : paths) {
        widen(path.ax, path.ay);
        for (const shape_edge& e : path.edges) {
            widen(e.ax, e.ay);
        }
    }
    return r;
}

namespace {

// Walks the paths into a tesselator. A marker path finishes the current
// sub-shape and starts the next; a canvas path that starts a new fill is a
// marker with edges, and is then fed as the first path of the new sub-shape.
template <class Feed>
void feedShapePaths(const std::vector<shape_path>& paths, Feed& feed)
{
    feed.begin();
    for (const shape_path& path : paths) {
        if (path.new_shape) {
            feed.finish();
            feed.begin();
            if (path.edges.empty()) {
                continue;
            }
        }
        feed.start(path);
        for (const shape_edge& e : path.edges) {
            if (e.is_straight()) {
                feed.line(e.ax, e.ay);
            } else {
                feed.curve(e.cx, e.cy, e.ax, e.ay);
            }
        }
        feed.end();
    }
    feed.finish();
}

struct trapezoid_feed {
    tesselate::trapezoid_tesselator tess;
    tesselate::trapezoid_accepter* accepter;
    float tolerance;

    void begin() { tess.start_trapezoid_shape(accepter, tolerance); }
    void finish() { tess.finish_trapezoid_shape(); }
    void start(const shape_path& p) { tess.start_trapezoid_path(p.fill0, p.fill1, p.line, p.ax, p.ay); }
    void line(float x, float y) { tess.add_trapezoid_line(x, y); }
    void curve(float cx, float cy, float ax, float ay) { tess.add_trapezoid_curve(cx, cy, ax, ay); }
    void end() { tess.end_trapezoid_path(); }
};

struct triangle_feed {
    tesselate::triangle_tesselator tess;
    tesselate::triangle_receiver* receiver;
    float tolerance;

    void begin() { tess.start_triangle_shape(receiver, tolerance); }
    void finish() { tess.finish_triangle_shape(); }
    void start(const shape_path& p) { tess.start_triangle_path(p.fill0, p.fill1, p.line, p.ax, p.ay); }
    void line(float x, float y) { tess.add_triangle_line(x, y); }
    void curve(float cx, float cy, float ax, float ay) { tess.add_triangle_curve(cx, cy, ax, ay); }
    void end() { tess.end_triangle_path(); }
};

}  // namespace

void shape_character_def::tesselate_to_trapezoids(tesselate::trapezoid_accepter* accepter, float tolerance) const
{
    trapezoid_feed feed{{}, accepter, tolerance};
    feedShapePaths(paths, feed);
}

void shape_character_def::tesselate_to_triangles(tesselate::triangle_receiver* receiver, float tolerance) const
{
    triangle_feed feed{{}, receiver, tolerance};
    feedShapePaths(paths, feed);
}

std::unique_ptr<mesh_set> shape_character_def::build_mesh_set(float tolerance, const std::vector<fill_style>& fills,
                                                              const std::vector<line_style>& lines) const
{
    return std::make_unique<mesh_set>(this, tolerance, int(fills.size()), int(lines.size()));
}

void shape_character_def::draw_with_cache(const matrix& m, const cxform& cx, const std::vector<fill_style>& fills,
                                          const std::vector<line_style>& lines, int blend, float pixel_scale)
{
    const float needed = mesh_set::needed_tolerance(m, pixel_scale);
    if (!(needed > 0.0f)) {
        return;
    }
    for (const auto& set : mesh_cache) {
        if (needed > 3.0f * set->tolerance) {
            break;
        }
        if (needed > set->tolerance) {
            set->draw(m, cx, fills, lines, blend);
            return;
        }
    }
    // The cache stays in descending order of tolerance.
    std::unique_ptr<mesh_set> set = build_mesh_set(0.75f * needed, fills, lines);
    const auto at = std::upper_bound(mesh_cache.begin(), mesh_cache.end(), set->tolerance,
                                     [](float t, const std::unique_ptr<mesh_set>& s) { return t > s->tolerance; });
    (*mesh_cache.insert(at, std::move(set)))->draw(m, cx, fills, lines, blend);
}

void shape_character_def::clear_mesh_cache()
{
    mesh_cache.clear();
}

namespace {
std::atomic<shape_character_def::instance_viewer> g_shapeInstanceViewer{nullptr};
}

void shape_character_def::set_instance_viewer(instance_viewer viewer)
{
    g_shapeInstanceViewer.store(viewer);
}

bool shape_character_def::view_instance(character* instance, instance_view* view)
{
    const instance_viewer viewer = g_shapeInstanceViewer.load();
    return instance != nullptr && viewer != nullptr && viewer(instance, view);
}

int shape_character_def::blend_value(int blend_mode)
{
    return blend_mode >= 2 && blend_mode <= 14 ? blend_mode - 1 : 0;
}

void shape_character_def::draw_instance(character* instance)
{
    instance_view view;
    if (!view_instance(instance, &view)) {
        return;
    }
    draw_with_cache(view.world_matrix, view.world_cxform, fill_styles, line_styles, blend_value(view.blend_mode),
                    view.pixel_scale);
}

void shape_character_def::write_cache(swf_file* out, int /*options*/)
{
    write_mesh_cache(out, mesh_cache);
}

void shape_character_def::read_cache(swf_file* in)
{
    mesh_cache.clear();
    if (!read_mesh_cache(in, &mesh_cache)) {
        mesh_cache.clear();
    }
}

}  // namespace gameswf
