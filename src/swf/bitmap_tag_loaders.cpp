#include "swf/bitmap_tag_loaders.h"

#include "engine/CCImage.h"
#include "swf/bitmap_character.h"
#include "swf/bitmap_decoder.h"
#include "swf/bitmap_info.h"
#include "swf/bogus_bi.h"
#include "swf/image/rgb.h"
#include "swf/movie_def_impl.h"
#include "swf/movie_definition_sub.h"
#include "swf/render_handler.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"

#include <memory>

namespace gameswf {

namespace bitmap_loader_detail {

// The bitmap of a movie that decodes no bitmaps.
bitmap_info* empty_bitmap()
{
    if (s_render_handler) {
        if (bitmap_info* bi = s_render_handler->create_bitmap_empty())
            return bi;
    }
    return new render::bogus_bi;
}

void define(movie_definition_sub* m, uint16_t id, bitmap_info* bi)
{
    // The character takes the bitmap's first reference and the movie the
    // character's.
    smart_ptr<bitmap_character> ch(new bitmap_character(m, bi));
    m->define_bitmap_character(id, ch.get());
}

// The common start: the character id, then the empty bitmap when the movie
// decodes no bitmaps. Answers whether the tag's own steps run.
bool start(swf_stream* in, movie_definition_sub* m, uint16_t* id)
{
    *id = in->read_u16();
    if (m->get_bitmap_mode() == 0)
        return true;
    define(m, *id, empty_bitmap());
    return false;
}

void define_engine_image(movie_definition_sub* m, uint16_t id, const std::shared_ptr<cocos2d::CCImage>& image)
{
    define(m, id, make_bitmap_info(bitmap_texture_name(m, id), image));
}

} // namespace bitmap_loader_detail

std::string bitmap_texture_name(movie_definition_sub* m, int character_id)
{
    if (!m || !m->get_player())
        return std::string();
    // A sprite answers its movie's key.
    std::string name(m->url().c_str());
    name += "_";
    name += std::to_string(character_id);
    return name;
}

void load_define_bits_jpeg(swf_stream* in, int, movie_definition_sub* m)
{
    uint16_t id = 0;
    if (!m || !bitmap_loader_detail::start(in, m, &id))
        return;
    bitmap_loader_detail::define_engine_image(m, id, bitmap_decoder::read_jpeg(in));
}

void load_jpeg_tables(swf_stream*, int, movie_definition_sub*) {}

void load_define_bits_jpeg3(swf_stream* in, int, movie_definition_sub* m)
{
    uint16_t id = 0;
    if (!m || !bitmap_loader_detail::start(in, m, &id))
        return;
    bitmap_loader_detail::define_engine_image(m, id, bitmap_decoder::read_jpeg3(in));
}

void load_define_bits_lossless(swf_stream* in, int, movie_definition_sub* m)
{
    uint16_t id = 0;
    if (!m || !bitmap_loader_detail::start(in, m, &id))
        return;
    std::unique_ptr<image::rgb> im = bitmap_decoder::read_lossless(in);
    bitmap_info* bi = s_render_handler ? s_render_handler->create_bitmap_rgb(im.get()) : nullptr;
    bitmap_loader_detail::define(m, id, bi ? bi : new render::bogus_bi);
}

void load_define_bits_lossless2(swf_stream* in, int, movie_definition_sub* m)
{
    uint16_t id = 0;
    if (!m || !bitmap_loader_detail::start(in, m, &id))
        return;
    bitmap_loader_detail::define_engine_image(m, id, bitmap_decoder::read_lossless2(in));
}

void reload_bitmap_tag(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    // A movie that decodes no bitmaps keeps its empty ones.
    if (!in || !m || m->get_bitmap_mode() != 0)
        return;
    uint16_t id = 0;
    std::shared_ptr<cocos2d::CCImage> image = bitmap_decoder::read_bitmap_image(in, tag_code, &id);
    if (!image)
        return;
    character_def* ch = m->lookup_bitmap_character(id);
    if (bitmap_info* bi = ch ? ch->get_bitmap_info() : nullptr)
        bi->set_image(image);
}

void register_bitmap_tag_loaders()
{
    register_tag_loader(6, &load_define_bits_jpeg);
    register_tag_loader(8, &load_jpeg_tables);
    register_tag_loader(20, &load_define_bits_lossless);
    register_tag_loader(21, &load_define_bits_jpeg);
    register_tag_loader(35, &load_define_bits_jpeg3);
    register_tag_loader(36, &load_define_bits_lossless2);
    movie_def_impl::set_bitmap_reloader(&reload_bitmap_tag);
}

} // namespace gameswf
