#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "swf/script/ref_counted.h"
#include "swf/script/script_limits.h"
#include "swf/swf_string.h"

namespace gameswf {

class as_object;
class character_def;
class root;

// The one lock of the SWF engine. The host holds it while it advances a movie
// and collects garbage; a player's destructor takes it while it empties its
// library and the process-wide tables. It is recursive: a player released
// inside the host's section (a definition dropped by the collector) takes it
// again on the same thread.
extern std::recursive_mutex shared_state_mutex;

// One independent SWF world: the global object of its scripts, the script
// objects it tracks for cycle collection, a weak reference to the root being
// played and the library of movie definitions loaded by path.
class player : public ref_counted {
public:
    player();
    ~player() override;

    player(const player&) = delete;
    player& operator=(const player&) = delete;

    // The object that scripts reach as "_global".
    as_object* get_global() const;

    // Current root; none when it has none or it is gone. The root is held
    // weakly through its counted base, so a caller passes a complete root
    // (or none).
    template <class R>
    void set_active_root(R* r)
    {
        set_active_root_counted(r, r);
    }
    void set_active_root(std::nullptr_t) { set_active_root_counted(nullptr, nullptr); }
    void set_active_root_counted(root* r, ref_counted* counted);
    root* get_active_root() const;

    // Cycle collection. register_alive adds the object (counted) when it is
    // not tracked yet and clears its garbage flag; false when the object is
    // not tracked because the player already tracks as many as it may.
    bool register_alive(as_object* obj);
    bool is_tracked(const as_object* obj) const;
    // Tracked and still flagged as garbage.
    bool is_garbage(const as_object* obj) const;
    // Clears the garbage flag of a tracked object that has it; answers
    // whether it had it (the collector's mark, one lookup).
    bool clear_garbage_flag(const as_object* obj);
    void mark_all_garbage();
    void collect_garbage();
    int tracked_object_count() const;

    // Library of movie definitions keyed by path (compared byte for byte).
    character_def* find_definition(const swf_string& path) const;
    void add_definition(const swf_string& path, character_def* def);
    // The listed definition for the path, or the movie read through the
    // file opener (listed under the path); none when it cannot be opened.
    character_def* load_movie_definition(const char* path);

    // Prefix put before relative URLs.
    const swf_string& get_url_prefix() const;
    void set_url_prefix(const swf_string& prefix);

    // "name=value" pairs separated by commas, set on a movie when it starts.
    const swf_string& get_startup_variables() const;
    void set_startup_variables(const swf_string& vars);

    // When set, the host advances a movie once per whole elapsed frame.
    bool get_catch_up_frames() const { return m_catch_up_frames; }
    void set_catch_up_frames(bool on) { m_catch_up_frames = on; }

    // When set, bitmap characters add their texture size to a process total.
    bool get_count_bitmap_memory() const { return m_count_bitmap_memory; }
    void set_count_bitmap_memory(bool on) { m_count_bitmap_memory = on; }

    // The bounds of the script work of this player's movies; the host opens
    // each run of the execution budget with them.
    const script_limits& get_script_limits() const;
    void set_script_limits(const script_limits& limits);

    // Number of live players in the process.
    static int get_player_count();

    // Routines that empty process-wide tables of the engine (tag loaders,
    // external modules, instruction tables, the glyph provider); the last
    // player to go runs each once, under shared_state_mutex. A routine is
    // registered once however often it is passed.
    using shared_state_cleanup = void (*)();
    static void register_shared_state_cleanup(shared_state_cleanup cleanup);

private:
    void register_globals();
    void release_tracked_objects();
    void release_library();

    struct impl;
    std::unique_ptr<impl> m_impl;
    bool m_catch_up_frames = false;
    bool m_count_bitmap_memory = false;
};

} // namespace gameswf
