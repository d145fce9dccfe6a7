#pragma once

#include "swf/render_handler.h"

#include <cstdint>
#include <vector>

namespace gameswf {

// The render handler on the engine's shader programs ("fill", "fillcolor",
// "texture"), matrix stacks and cached GL state. Every texture it makes
// holds premultiplied colours and bitmaps blend with (one, one minus source
// alpha) by default. Owns nothing: destroying it releases no bitmap,
// texture or GL object.
class render_handler_ogles : public render_handler {
public:
    struct style_state {
        // 0 off, 1 solid colour, 2 bitmap, 3 bitmap (clamped kind).
        int32_t mode = 0;
        bool quad = false;
        uint8_t color[4] = {255, 255, 255, 255};
        // Not counted: the caller keeps the bitmap alive while it draws.
        bitmap_info* bitmap = nullptr;
        // m00, m01, tx, m10, m11, ty: shape coordinates to bitmap pixels.
        float bitmap_matrix[6] = {1, 0, 0, 0, 1, 0};
        // (multiplier, addend) for r, g, b, a; addends in 0..255 units.
        float color_transform[8] = {1, 0, 1, 0, 1, 0, 1, 0};
        bool has_add = false;
        float width = 0.0f;
        float texgen_s[4] = {1, 0, 0, 0};
        float texgen_t[4] = {0, 1, 0, 0};
        float quad_uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
        int16_t quad_coords[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        // Whether the style can be drawn (a bitmap style whose bitmap has a
        // size; a bitmap of size 0 is not drawn).
        bool drawable = true;
    };

    enum { fill_side_0 = 0, fill_side_1 = 1, line_style = 2 };

    render_handler_ogles();
    ~render_handler_ogles() override;

    void set_blend_factors(int32_t src, int32_t dst) override;
    void set_color_multiplier(float r, float g, float b, float a) override;
    void set_bitmap_quads(bool on) override;

    bitmap_info* create_bitmap_empty() override;
    bitmap_info* create_bitmap_alpha(int width, int height, const uint8_t* coverage) override;
    bitmap_info* create_bitmap_rgb(const image::rgb* im) override;
    bitmap_info* create_bitmap_rgba(const image::rgba* im) override;
    bitmap_info* create_bitmap_from_image(const std::string& name,
                                          const std::shared_ptr<cocos2d::CCImage>& image) override;
    video_handler* create_video_handler() override;

    void create_textures(movie_def_impl* def, std::vector<std::shared_ptr<cocos2d::CCTexture2D>>& kept) override;
    void reload_textures(movie_def_impl* def) override;
    bool has_untextured_bitmaps(movie_def_impl* def) override;

    void begin_frame(uint32_t background, int viewport_x, int viewport_y, int viewport_width, int viewport_height,
                     float x0, float x1, float y0, float y1) override;
    void end_frame() override;

    void set_matrix(const matrix& m) override;
    void set_color_transform(const cxform& cx) override;

    void draw_triangle_strip(const int16_t* coords, int vertex_count) override;
    void draw_triangles(const int16_t* coords, int vertex_count) override;
    void draw_polyline(const int16_t* coords, int vertex_count) override;

    void disable_fill(int side) override;
    void set_fill_color(int side, const rgba& color) override;
    void set_fill_bitmap(int side, bitmap_info* bi, const matrix& m, bool clamp, int blend = 0) override;
    void disable_line() override;
    void set_line_color(uint32_t color) override;
    void set_line_width(float width) override;

    void draw_bitmap_quad(const matrix& m, bitmap_info* bi, const rect& coords, const rect& uv,
                          uint32_t color) override;

    void set_smoothing(bool on) override;
    bool test_stencil(const rect& r, int value) override;
    void begin_mask() override;
    void end_mask() override;
    void clear_masks() override;
    void set_cursor_kind(int kind) override;
    bool is_rect_visible(const rect& r) override;
    void prepare() override;

    // The solid colour the fill or line style holds after its setter.
    const style_state& style(int index) const { return styles[index]; }

    bool smoothing = true;
    bool multiplier_on = false;
    bool bitmap_quads = false;
    float color_multiplier[4] = {1, 1, 1, 1};
    float frame_extent[2] = {0, 0};
    float current_matrix[6] = {1, 0, 0, 0, 1, 0};
    float color_transform[8] = {1, 0, 1, 0, 1, 0, 1, 0};
    int32_t mask_depth = 0;
    int32_t blend_src;
    int32_t blend_dst;
    style_state styles[3];

private:
    // Texture coordinates of the bitmap mesh being drawn, kept between draws.
    std::vector<float> texcoords;

    void apply_style(style_state& style);
    void draw_styled_mesh(uint32_t primitive, const int16_t* coords, int vertex_count);
    void set_solid(style_state& style, const uint8_t rgba_in[4]);
};

} // namespace gameswf
