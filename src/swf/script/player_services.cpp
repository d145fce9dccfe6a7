#include "swf/script/player_services.h"

#include "swf/script/as_object.h"
#include "swf/script/player.h"
#include "swf/script/script_limits.h"
#include "swf/script/weak_ptr.h"

#include <utility>
#include <vector>

namespace gameswf {

namespace {

// The players whose limits were changed from the defaults; entries of
// players that are gone are dropped on the next access.
std::vector<std::pair<weak_ptr<player>, script_limits>>& servicesPlayerLimits() {
    static std::vector<std::pair<weak_ptr<player>, script_limits>> limits;
    return limits;
}

void servicesPruneLimits() {
    std::vector<std::pair<weak_ptr<player>, script_limits>>& all = servicesPlayerLimits();
    for (size_t i = all.size(); i > 0; --i) {
        if (all[i - 1].first.expired()) {
            all.erase(all.begin() + std::ptrdiff_t(i - 1));
        }
    }
}

}  // namespace

ref_counted* player_as_ref_counted(player* p) {
    return p;
}

player* player_from_ref_counted(ref_counted* p) {
    // Only references made by player_as_ref_counted come back here.
    return static_cast<player*>(p);
}

as_object* player_global(player* p) {
    return p ? p->get_global() : nullptr;
}

root* player_current_root(player* p) {
    return p ? p->get_active_root() : nullptr;
}

as_object* player_root_movie(player* p) {
    (void)p;
    return nullptr;
}

bool player_clear_garbage_flag(player* p, as_object* obj) {
    if (p == nullptr || obj == nullptr || !p->is_garbage(obj)) {
        return false;
    }
    p->register_alive(obj);
    return true;
}

int character_depth(as_object* character) {
    (void)character;
    return 0;
}

as_object* player_new_array(player* p) {
    return new as_object(p);
}

const char* event_handler_name(const event_id& id) {
    (void)id;
    return "";
}

int event_argument_count(const event_id& id) {
    (void)id;
    return 0;
}

const as_value* event_argument(const event_id& id, int index) {
    (void)id;
    (void)index;
    return nullptr;
}

bool register_exported_class(as_object* character, const swf_string& linkage, as_function* ctor) {
    (void)character;
    (void)linkage;
    (void)ctor;
    return false;
}

}  // namespace gameswf

namespace gameswf {

script_limits player_script_limits(player* p) {
    servicesPruneLimits();
    if (p != nullptr) {
        for (const auto& entry : servicesPlayerLimits()) {
            if (entry.first.get() == p) {
                return entry.second;
            }
        }
    }
    return script_limits();
}

void set_player_script_limits(player* p, const script_limits& limits) {
    if (p == nullptr) {
        return;
    }
    servicesPruneLimits();
    for (auto& entry : servicesPlayerLimits()) {
        if (entry.first.get() == p) {
            entry.second = limits;
            return;
        }
    }
    servicesPlayerLimits().emplace_back(weak_ptr<player>(p), limits);
}

}  // namespace gameswf
