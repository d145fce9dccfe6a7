#include "swf/script/player_services.h"

#include "swf/character_def.h"
#include "swf/classes/as_array.h"
#include "swf/display/character.h"
#include "swf/display/event_id.h"
#include "swf/display/sprite_instance.h"
#include "swf/root.h"
#include "swf/script/as_function.h"
#include "swf/script/as_object.h"
#include "swf/script/player.h"
#include "swf/script/script_limits.h"

namespace gameswf {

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
    root* r = player_current_root(p);
    return r ? r->get_root_movie() : nullptr;
}

bool player_clear_garbage_flag(player* p, as_object* obj) {
    return p != nullptr && obj != nullptr && p->clear_garbage_flag(obj);
}

int character_depth(as_object* character) {
    if (character == nullptr || !character->is(AS_CHARACTER)) {
        return 0;
    }
    return static_cast<gameswf::character*>(character)->get_depth();
}

as_object* player_new_array(player* p) {
    return new as_array(p);
}

const char* event_handler_name(const event_id& id) {
    return id.get_function_name().c_str();
}

int event_argument_count(const event_id& id) {
    return id.m_args != nullptr ? id.m_arg_count : 0;
}

const as_value* event_argument(const event_id& id, int index) {
    if (id.m_args == nullptr || index < 0 || index >= id.m_arg_count) {
        return nullptr;
    }
    return &id.m_args[index];
}

bool register_exported_class(as_object* character, const swf_string& linkage, as_function* ctor) {
    if (character == nullptr || !character->is(AS_CHARACTER) || ctor == nullptr) {
        return false;
    }
    character_def* definition = static_cast<gameswf::character*>(character)->find_exported(linkage);
    if (definition == nullptr) {
        return false;
    }
    definition->class_constructor = ctor;
    return true;
}

}  // namespace gameswf

namespace gameswf {

script_limits player_script_limits(player* p) {
    return p ? p->get_script_limits() : script_limits();
}

void set_player_script_limits(player* p, const script_limits& limits) {
    if (p != nullptr) {
        p->set_script_limits(limits);
    }
}

}  // namespace gameswf
