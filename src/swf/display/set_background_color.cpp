#include "swf/display/set_background_color.h"

#include <cmath>

#include "swf/display/character.h"
#include "swf/movie_definition_sub.h"
#include "swf/swf_stream.h"

namespace gameswf {

void set_background_color::read(swf_stream* in)
{
    m_color.r = in->read_u8();
    m_color.g = in->read_u8();
    m_color.b = in->read_u8();
    m_color.a = 255;
}

void set_background_color::run(character* sprite)
{
    if (sprite == nullptr) {
        return;
    }
    float alpha = sprite->background_alpha() * 255.0f + 0.5f;
    // A background alpha outside 0..1 (or not a number) is held to the byte.
    alpha = std::isnan(alpha) ? 0.0f : std::fmin(std::fmax(alpha, 0.0f), 255.0f);
    rgba color = m_color;
    color.a = uint8_t(alpha);
    sprite->set_background_color(color);
}

void set_background_color::run_state(character* sprite)
{
    run(sprite);
}

void load_set_background_color(swf_stream* in, int, movie_definition_sub* m)
{
    if (m == nullptr) {
        return;
    }
    set_background_color* tag = new set_background_color();
    tag->read(in);
    m->append_frame_tag(tag);
}

}  // namespace gameswf
