#include "swf/script/player_services.h"

namespace gameswf {

ref_counted* player_as_ref_counted(player* p) {
    (void)p;
    return nullptr;
}

player* player_from_ref_counted(ref_counted* p) {
    (void)p;
    return nullptr;
}

as_object* player_global(player* p) {
    (void)p;
    return nullptr;
}

root* player_current_root(player* p) {
    (void)p;
    return nullptr;
}

as_object* player_root_movie(player* p) {
    (void)p;
    return nullptr;
}

bool player_clear_garbage_flag(player* p, as_object* obj) {
    (void)p;
    (void)obj;
    return false;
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
