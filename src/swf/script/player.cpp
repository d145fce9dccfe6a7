#include "swf/script/player.h"

#include <vector>

#include "swf/classes/random_generator.h"

namespace gameswf {

std::recursive_mutex shared_state_mutex;

namespace {

int s_player_count = 0;

std::vector<player::shared_state_cleanup>& sharedStateCleanups()
{
    static std::vector<player::shared_state_cleanup> cleanups;
    return cleanups;
}

} // namespace

struct player::impl {
    swf_string url_prefix;
    swf_string startup_variables;
};

player::player() : m_impl(new impl)
{
    ++s_player_count;
}

player::~player()
{
    --s_player_count;
    std::lock_guard<std::recursive_mutex> lock(shared_state_mutex);
    if (s_player_count == 0) {
        for (shared_state_cleanup cleanup : sharedStateCleanups())
            cleanup();
    }
}

as_object* player::get_global() const { return nullptr; }

void player::set_active_root(root*) {}
root* player::get_active_root() const { return nullptr; }

bool player::register_alive(as_object*) { return false; }
bool player::is_tracked(const as_object*) const { return false; }
bool player::is_garbage(const as_object*) const { return false; }
void player::mark_all_garbage() {}
void player::collect_garbage() {}
int player::tracked_object_count() const { return 0; }

character_def* player::find_definition(const swf_string&) const { return nullptr; }
void player::add_definition(const swf_string&, character_def*) {}
character_def* player::load_movie_definition(const char*) { return nullptr; }

const swf_string& player::get_url_prefix() const { return m_impl->url_prefix; }
void player::set_url_prefix(const swf_string& prefix) { m_impl->url_prefix = prefix; }
const swf_string& player::get_startup_variables() const { return m_impl->startup_variables; }
void player::set_startup_variables(const swf_string& vars) { m_impl->startup_variables = vars; }

int player::get_player_count() { return s_player_count; }

void player::register_shared_state_cleanup(shared_state_cleanup cleanup)
{
    std::vector<shared_state_cleanup>& cleanups = sharedStateCleanups();
    for (shared_state_cleanup c : cleanups) {
        if (c == cleanup)
            return;
    }
    cleanups.push_back(cleanup);
}

} // namespace gameswf
