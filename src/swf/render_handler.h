#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCImage;
class CCTexture2D;
} // namespace cocos2d

namespace gameswf {

class bitmap_info;
class video_handler;
class movie_def_impl;
class matrix;
class cxform;
class rect;
struct rgba;

namespace image {
class rgb;
class rgba;
} // namespace image

// Everything the SWF player draws goes through one render handler, the
// process-wide s_render_handler (none while it is empty: drawing sites then
// draw nothing). Coordinates are twips in the space of the shape being drawn;
// the current matrix maps them into movie space. Colours passed by value are
// 32-bit words with red in the low byte and alpha in the top byte. Every
// operation of this base does nothing (creators return none, tests false).
class render_handler {
public:
    render_handler() = default;
    render_handler(const render_handler&) = delete;
    render_handler& operator=(const render_handler&) = delete;
    virtual ~render_handler();

    // Blend factors used for bitmaps (GL enumerants).
    virtual void set_blend_factors(int32_t src, int32_t dst);
    virtual void set_color_multiplier(float r, float g, float b, float a);
    virtual void set_bitmap_quads(bool on);

    // Bitmaps; each starts with a count of 0 (the caller takes the first
    // reference). None of them reaches GL: textures are made on the main
    // thread when first bound.
    virtual bitmap_info* create_bitmap_empty();
    virtual bitmap_info* create_bitmap_alpha(int width, int height, const uint8_t* coverage);
    virtual bitmap_info* create_bitmap_rgb(const image::rgb* im);
    virtual bitmap_info* create_bitmap_rgba(const image::rgba* im);
    virtual bitmap_info* create_bitmap_from_image(const std::string& name,
                                                  const std::shared_ptr<cocos2d::CCImage>& image);
    virtual video_handler* create_video_handler();

    // The engine textures of a movie's bitmaps: made once per definition
    // (appended to `kept`, which keeps them alive), and re-uploaded in place
    // after a bitmap reload. Main thread only.
    virtual void create_textures(movie_def_impl* def, std::vector<std::shared_ptr<cocos2d::CCTexture2D>>& kept);
    virtual void reload_textures(movie_def_impl* def);
    virtual bool has_untextured_bitmaps(movie_def_impl* def);

    // Brackets the drawing of one movie: maps the frame rectangle (twips)
    // onto clip space and draws the background when its alpha is not 0.
    virtual void begin_frame(uint32_t background, int viewport_x, int viewport_y, int viewport_width,
                             int viewport_height, float x0, float x1, float y0, float y1);
    virtual void end_frame();

    virtual void set_matrix(const matrix& m);
    virtual void set_color_transform(const cxform& cx);

    // Vertices are signed 16-bit (x, y) pairs.
    virtual void draw_triangle_strip(const int16_t* coords, int vertex_count);
    virtual void draw_triangles(const int16_t* coords, int vertex_count);
    virtual void draw_polyline(const int16_t* coords, int vertex_count);

    // Fill sides 0 and 1, and the line style.
    virtual void disable_fill(int side);
    virtual void set_fill_color(int side, const rgba& color);
    // The bitmap matrix maps shape coordinates to bitmap pixels; `clamp` is
    // set for the clipped bitmap kinds; `blend` is the caller's blend value.
    virtual void set_fill_bitmap(int side, bitmap_info* bi, const matrix& m, bool clamp, int blend = 0);
    virtual void disable_line();
    virtual void set_line_color(uint32_t color);
    virtual void set_line_width(float width);

    // A textured quad: the coordinate rectangle through m, the texture
    // rectangle on its corners, tinted by the colour (straight alpha).
    virtual void draw_bitmap_quad(const matrix& m, bitmap_info* bi, const rect& coords, const rect& uv,
                                  uint32_t color);

    virtual void set_smoothing(bool on);
    virtual bool test_stencil(const rect& r, int value);

    // Stencil masks: the shapes drawn between begin_mask and end_mask form a
    // mask nested in the ones already open; later drawing lands only inside
    // the innermost one until clear_masks.
    virtual void begin_mask();
    virtual void end_mask();
    virtual void clear_masks();

    // 0 and 1 from the pointer tracking, 2 Mouse.show(), 3 Mouse.hide().
    virtual void set_cursor_kind(int kind);
    virtual bool is_rect_visible(const rect& r);
    virtual void prepare();

    // The same operations under the names the display objects use.
    void begin_display(uint32_t background, int vx, int vy, int vw, int vh, float x0, float x1, float y0, float y1)
    {
        begin_frame(background, vx, vy, vw, vh, x0, x1, y0, y1);
    }
    void end_display() { end_frame(); }
    void set_cxform(const cxform& cx) { set_color_transform(cx); }
    void fill_style_color(int side, const rgba& color) { set_fill_color(side, color); }
    void fill_style_bitmap(int side, bitmap_info* bi, const matrix& m, bool clamp, int blend = 0)
    {
        set_fill_bitmap(side, bi, m, clamp, blend);
    }
    void fill_style_disable(int side) { disable_fill(side); }
    void line_style_color(uint32_t color) { set_line_color(color); }
    void line_style_width(float width) { set_line_width(width); }
    void line_style_disable() { disable_line(); }
    void draw_mesh_strip(const int16_t* coords, int vertex_count) { draw_triangle_strip(coords, vertex_count); }
    void draw_triangle_list(const int16_t* coords, int vertex_count) { draw_triangles(coords, vertex_count); }
    void draw_line_strip(const int16_t* coords, int vertex_count) { draw_polyline(coords, vertex_count); }
    void draw_bitmap(const matrix& m, bitmap_info* bi, const rect& coords, const rect& uv, uint32_t color)
    {
        draw_bitmap_quad(m, bi, coords, uv, color);
    }
    void begin_submit_mask() { begin_mask(); }
    void end_submit_mask() { end_mask(); }
    void disable_mask() { clear_masks(); }
};

// The render handler in use, or none. The SWF environment sets it when it
// makes the handler and clears it at its clean-up.
extern render_handler* s_render_handler;

// What the bitmap tags make of a decoded engine image: the handler's
// create_bitmap_from_image, or an empty bitmap (render::bogus_bi) without a
// handler. The count starts at 0.
bitmap_info* make_bitmap_info(const std::string& name, const std::shared_ptr<cocos2d::CCImage>& image);

} // namespace gameswf
