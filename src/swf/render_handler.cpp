#include "swf/render_handler.h"

#include "swf/bogus_bi.h"

namespace gameswf {

render_handler* s_render_handler = nullptr;

render_handler::~render_handler() = default;

void render_handler::set_blend_factors(int32_t, int32_t) {}
void render_handler::set_color_multiplier(float, float, float, float) {}
void render_handler::set_bitmap_quads(bool) {}
bitmap_info* render_handler::create_bitmap_empty() { return nullptr; }
bitmap_info* render_handler::create_bitmap_alpha(int, int, const uint8_t*) { return nullptr; }
bitmap_info* render_handler::create_bitmap_rgb(const image::rgb*) { return nullptr; }
bitmap_info* render_handler::create_bitmap_rgba(const image::rgba*) { return nullptr; }
bitmap_info* render_handler::create_bitmap_from_image(const std::string&, const std::shared_ptr<cocos2d::CCImage>&)
{
    return nullptr;
}
video_handler* render_handler::create_video_handler() { return nullptr; }
void render_handler::create_textures(movie_def_impl*, std::vector<std::shared_ptr<cocos2d::CCTexture2D>>&) {}
void render_handler::reload_textures(movie_def_impl*) {}
bool render_handler::has_untextured_bitmaps(movie_def_impl*) { return false; }
void render_handler::begin_frame(uint32_t, int, int, int, int, float, float, float, float) {}
void render_handler::end_frame() {}
void render_handler::set_matrix(const matrix&) {}
void render_handler::set_color_transform(const cxform&) {}
void render_handler::draw_triangle_strip(const int16_t*, int) {}
void render_handler::draw_triangles(const int16_t*, int) {}
void render_handler::draw_polyline(const int16_t*, int) {}
void render_handler::disable_fill(int) {}
void render_handler::set_fill_color(int, const rgba&) {}
void render_handler::set_fill_bitmap(int, bitmap_info*, const matrix&, bool, int) {}
void render_handler::disable_line() {}
void render_handler::set_line_color(uint32_t) {}
void render_handler::set_line_width(float) {}
void render_handler::draw_bitmap_quad(const matrix&, bitmap_info*, const rect&, const rect&, uint32_t) {}
void render_handler::set_smoothing(bool) {}
bool render_handler::test_stencil(const rect&, int) { return false; }
void render_handler::begin_mask() {}
void render_handler::end_mask() {}
void render_handler::clear_masks() {}
void render_handler::set_cursor_kind(int) {}
bool render_handler::is_rect_visible(const rect&) { return false; }
void render_handler::prepare() {}

bitmap_info* make_bitmap_info(const std::string& name, const std::shared_ptr<cocos2d::CCImage>& image)
{
    if (s_render_handler) {
        if (bitmap_info* bi = s_render_handler->create_bitmap_from_image(name, image))
            return bi;
    }
    return new render::bogus_bi;
}

} // namespace gameswf
