#pragma once

// Reads a test movie to its end on its loading thread.

#include "swf/movie_def_impl.h"
#include "swf/script/player.h"
#include "swf/swf_file.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"
#include "SwfMovieBytes.h"

namespace swf_movie_bytes {

inline gameswf::smart_ptr<gameswf::movie_def_impl> readMovie(const Bytes& file, gameswf::player* owner = nullptr,
                                                               const char* url = "")
{
    gameswf::register_standard_tag_loaders();
    gameswf::smart_ptr<gameswf::movie_def_impl> m(new gameswf::movie_def_impl(owner));
    m->set_url(url);
    m->read(gameswf::swf_file::open_memory_copy(file.data(), int(file.size())));
    m->wait_for_frame(1 << 30);
    return m;
}

} // namespace swf_movie_bytes
