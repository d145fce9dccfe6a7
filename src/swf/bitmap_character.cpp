#include "swf/bitmap_character.h"

#include "swf/bitmap_info.h"
#include "swf/display/character.h"
#include "swf/movie_definition_sub.h"
#include "swf/render_handler.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

#include <cmath>

namespace gameswf {

bitmap_character::bitmap_character(movie_definition_sub* m, bitmap_info* bi)
    : character_def(m ? m->player_ref() : weak_ptr<player>()), bitmap(bi)
{
}

bitmap_character::~bitmap_character() = default;

bitmap_info* bitmap_character::get_bitmap_info() { return bitmap.get(); }

bool bitmap_character::hit_test_local(float x, float y)
{
    rect r;
    local_bounds(&r);
    return x >= r.m_x_min && x <= r.m_x_max && y >= r.m_y_min && y <= r.m_y_max;
}

void bitmap_character::local_bounds(rect* bounds)
{
    if (!bounds)
        return;
    const float w = bitmap ? float(bitmap->get_width()) : 0.0f;
    const float h = bitmap ? float(bitmap->get_height()) : 0.0f;
    *bounds = rect(0, w * 20.0f, 0, h * 20.0f);
}

uint32_t bitmap_character::tint_of(const cxform& cx)
{
    uint32_t packed = 0;
    for (int c = 0; c < 4; ++c) {
        float v = cx.m_[c][0] * 255.0f + cx.m_[c][1];
        if (!(v > 0.0f))
            v = 0.0f; // below 0, or not a number
        if (v > 255.0f)
            v = 255.0f;
        packed |= uint32_t(v) << (8 * c);
    }
    return packed;
}

void bitmap_character::draw(const matrix& world, const cxform& world_cx)
{
    if (!s_render_handler || !bitmap)
        return;
    rect coords;
    local_bounds(&coords);
    // An empty bitmap (size 0) shows nothing.
    if (coords.m_x_max <= 0.0f || coords.m_y_max <= 0.0f)
        return;
    const rect uv(0, 1, 0, 1);
    s_render_handler->draw_bitmap_quad(world, bitmap.get(), coords, uv, tint_of(world_cx));
}

void bitmap_character::draw_instance(character* instance)
{
    // The instance's placement under its living ancestors'.
    if (instance && s_render_handler)
        draw(instance->world_matrix(), instance->world_cxform());
}

} // namespace gameswf
