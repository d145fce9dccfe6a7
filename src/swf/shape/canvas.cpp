#include "swf/shape/canvas.h"

#include <cmath>

#include "swf/shape/mesh_set.h"

namespace gameswf {

namespace {

float canvasCoord(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

canvas::canvas(const weak_ptr<player>& owner) : shape_character_def(owner) {}

canvas::~canvas() = default;

bool canvas::is_instance_of(int class_id) const
{
    return class_id == CANVAS || class_id == CHARACTER_DEFINITION;
}

void canvas::local_bounds(rect* r)
{
    *r = compute_path_bounds(paths);
}

void canvas::begin_fill(const rgba& color)
{
    fill_style style;
    style.type = fill_style::SOLID;
    style.color = color;
    fill_styles.push_back(style);
    current_fill = int(fill_styles.size());
    start_path(true);
}

void canvas::end_fill()
{
    if (current_path >= 0) {
        close_path(current_path);
        clear_mesh_cache();
    }
    current_path = -1;
    current_fill = 0;
}

void canvas::set_line_style()
{
    current_line = 0;
    start_path(false);
}

void canvas::set_line_style(uint16_t width, const rgba& color)
{
    line_style style;
    style.width = width;
    style.color = color;
    line_styles.push_back(style);
    current_line = int(line_styles.size());
    start_path(false);
}

void canvas::move_to(float x, float y)
{
    x = canvasCoord(x);
    y = canvasCoord(y);
    if (x == pen_x && y == pen_y) {
        return;
    }
    pen_x = x;
    pen_y = y;
    start_path(false);
}

void canvas::line_to(float x, float y)
{
    if (current_path < 0) {
        start_path(true);
    }
    shape_edge e;
    e.cx = e.ax = canvasCoord(x);
    e.cy = e.ay = canvasCoord(y);
    pen_x = e.ax;
    pen_y = e.ay;
    paths[size_t(current_path)].edges.push_back(e);
    clear_mesh_cache();
}

void canvas::curve_to(float cx, float cy, float ax, float ay)
{
    if (current_path < 0) {
        start_path(true);
    }
    shape_edge e;
    e.cx = canvasCoord(cx);
    e.cy = canvasCoord(cy);
    e.ax = canvasCoord(ax);
    e.ay = canvasCoord(ay);
    pen_x = e.ax;
    pen_y = e.ay;
    paths[size_t(current_path)].edges.push_back(e);
    clear_mesh_cache();
}

void canvas::start_path(bool new_shape)
{
    if (current_path >= 0 && current_fill > 0) {
        close_path(current_path);
    }
    shape_path path;
    path.fill0 = current_fill;
    path.fill1 = 0;
    path.line = current_line;
    path.ax = pen_x;
    path.ay = pen_y;
    path.new_shape = new_shape;
    paths.push_back(path);
    current_path = int(paths.size()) - 1;
    clear_mesh_cache();
}

void canvas::close_path(int path_index)
{
    if (path_index < 0 || size_t(path_index) >= paths.size()) {
        return;
    }
    shape_path& path = paths[size_t(path_index)];
    if (path.edges.empty()) {
        return;
    }
    const shape_edge& last = path.edges.back();
    if (last.ax == path.ax && last.ay == path.ay) {
        return;
    }
    shape_edge e;
    e.cx = e.ax = path.ax;
    e.cy = e.ay = path.ay;
    path.edges.push_back(e);
}

}  // namespace gameswf
