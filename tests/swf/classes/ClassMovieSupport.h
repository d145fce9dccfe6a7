#pragma once

// A written movie played by a root of the test's player: frame 0 places a
// sprite named "box" holding a 10x10 pixel rectangle.

#include <cstdint>
#include <string>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/root.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"

namespace class_movie {

inline std::vector<uint8_t> boxMovieBytes(int frames = 2)
{
    swfwriter::Movie m;
    m.setFrameRate(30);
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 100, 100));
    const uint16_t rectId = m.defineRectangle(swfwriter::Rect::pixels(0, 0, 10, 10), swfwriter::Rgba{0, 0, 255, 255});
    const uint16_t spriteId = m.defineSpriteOf(rectId);
    swfwriter::Placement p;
    p.characterId = spriteId;
    p.name = "box";
    m.placeObject2(p);
    for (int i = 0; i < frames; ++i)
        m.showFrame();
    return m.bytes();
}

inline gameswf::smart_ptr<gameswf::movie_def_impl> readMovie(gameswf::player* p, const std::vector<uint8_t>& bytes,
                                                              const char* url = "written.swf")
{
    gameswf::register_standard_tag_loaders();
    gameswf::smart_ptr<gameswf::movie_def_impl> def(new gameswf::movie_def_impl(p));
    def->set_url(url);
    def->read(gameswf::swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    def->wait_until_loaded(60000);
    return def;
}

// The player's root playing the box movie.
struct BoxMovie {
    explicit BoxMovie(gameswf::player* p)
    {
        gameswf::install_clip_makers();
        gameswf::generic_character::install_instance_maker();
        definition = readMovie(p, boxMovieBytes());
        movie_root = definition->make_root();
        p->set_active_root(movie_root.get());
    }
    gameswf::sprite_instance* movie() const { return movie_root->get_root_movie(); }
    gameswf::character* box() const
    {
        gameswf::as_value v;
        movie()->get_member("box", &v);
        gameswf::as_object* obj = v.to_object();
        return obj != nullptr && obj->is(gameswf::AS_CHARACTER) ? static_cast<gameswf::character*>(obj) : nullptr;
    }

    gameswf::smart_ptr<gameswf::movie_def_impl> definition;
    gameswf::smart_ptr<gameswf::root> movie_root;
};

} // namespace class_movie
