// The ImportAssets loader: named definitions of another movie, loaded
// through the player, added to the movie being read.
#include <chrono>
#include <mutex>
#include <thread>

#include "swf/display/sprite_definition.h"
#include "swf/movie_def_impl.h"
#include "swf/script/player.h"
#include "swf/swf_stream.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"

namespace gameswf {

namespace {

// Each entry is at least a 16-bit id and a terminator.
bool import_assets_room_for_entry(swf_stream* in)
{
    return in->get_tag_bytes_left() >= 3;
}

// The movie whose loading thread runs the loader (a sprite's movie).
movie_definition_sub* import_assets_top_movie(movie_definition_sub* m)
{
    while (m && m->is_instance_of(character_def::SPRITE_DEFINITION)) {
        m = static_cast<sprite_definition*>(m)->get_movie();
    }
    return m;
}

// How long an import waits for its source to finish loading, and for the
// engine's lock, before it drops the tag (two movies importing each other
// would otherwise wait for ever).
constexpr int kImportWaitMs = 10000;
constexpr int kImportWaitSliceMs = 20;

// Takes the engine's lock for a loading thread. The main thread may hold
// it while it destroys this very movie and waits for the thread, so the
// attempt is given up when the movie is asked to stop.
bool import_assets_lock_engine(movie_definition_sub* top, std::unique_lock<std::recursive_mutex>& lock)
{
    for (int waited = 0; !lock.try_lock(); waited += kImportWaitSliceMs) {
        if (top->load_stop.load() || waited >= kImportWaitMs) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kImportWaitSliceMs));
    }
    return true;
}

// The source movie of an import, loaded through the player when needed. The
// player's library belongs to the main thread: it is used under the
// engine's lock.
movie_def_impl* import_assets_import_source(movie_definition_sub* top, const swf_string& url)
{
    std::unique_lock<std::recursive_mutex> lock(shared_state_mutex, std::defer_lock);
    if (!import_assets_lock_engine(top, lock)) {
        return nullptr;
    }
    player* owner = top->get_player();
    if (!owner) {
        return nullptr;
    }
    character_def* found = owner->load_movie_definition(url.c_str());
    if (!found && !owner->get_url_prefix().empty()) {
        found = owner->load_movie_definition((owner->get_url_prefix() + url).c_str());
    }
    if (!found || !found->is_instance_of(character_def::MOVIE_DEFINITION) || found == top) {
        return nullptr;
    }
    return static_cast<movie_def_impl*>(found);
}

void load_import_assets(swf_stream* in, int, movie_definition_sub* m)
{
    swf_string url;
    in->read_string(&url);
    const int count = in->read_u16();
    movie_definition_sub* top = import_assets_top_movie(m);
    // A movie names only files beside it: no absolute paths, schemes,
    // drives or "..".
    if (!top || !top->is_instance_of(character_def::MOVIE_DEFINITION) || !movie_def_impl::is_importable_url(url)) {
        return;
    }
    movie_def_impl* source = import_assets_import_source(top, url);
    if (!source) {
        return;
    }
    // Its exports are complete once its loading has ended.
    for (int waited = 0; !source->wait_until_loaded(kImportWaitSliceMs); waited += kImportWaitSliceMs) {
        if (top->load_stop.load() || waited >= kImportWaitMs) {
            return;
        }
    }
    // The imported definitions' counts are shared with the main thread.
    std::unique_lock<std::recursive_mutex> lock(shared_state_mutex, std::defer_lock);
    if (!import_assets_lock_engine(top, lock)) {
        return;
    }
    static_cast<movie_def_impl*>(top)->keep_import_source(source);
    for (int i = 0; i < count && import_assets_room_for_entry(in); ++i) {
        const int id = in->read_u16();
        swf_string name;
        in->read_string(&name);
        character_def* object = source->lookup_export(name);
        if (!object) {
            continue;
        }
        if (object->is_instance_of(character_def::FONT)) {
            m->define_font(id, object);
        } else {
            m->define_character(id, object);
        }
    }
}

} // namespace

void register_import_tag_loaders()
{
    register_tag_loader(57, &load_import_assets);
}

} // namespace gameswf
