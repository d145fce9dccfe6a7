#pragma once

namespace gameswf {

class as_object;
class player;
class swf_string;
class ref_counted;
class root;
class as_function;
class as_value;

struct event_id;
struct script_limits;

// What the script object model reads of its player, in one place.
ref_counted* player_as_ref_counted(player* p);
player* player_from_ref_counted(ref_counted* p);
// The global object; none without a player.
as_object* player_global(player* p);
// The player's current root and the movie it plays; none when gone.
root* player_current_root(player* p);
as_object* player_root_movie(player* p);
// Collection mark: true when the object is tracked by the player and was
// flagged as garbage, whose flag is then cleared.
bool player_clear_garbage_flag(player* p, as_object* obj);

// The depth of a character in its parent's display list (above 0 when
// placed); 0 for other objects.
int character_depth(as_object* character);
// A new array of the player, for the arguments of script functions.
as_object* player_new_array(player* p);

// The script limits of a player: its settings, the defaults until set.
script_limits player_script_limits(player* p);
void set_player_script_limits(player* p, const script_limits& limits);

// What the object model reads of clip events: the handler name of an event
// (empty for none) and its argument values (none without arguments).
const char* event_handler_name(const event_id& id);
int event_argument_count(const event_id& id);
const as_value* event_argument(const event_id& id, int index);

// "registerClass": makes the definition exported under the linkage name by
// the character's movie keep the class constructor; false when the
// character, the export or the function is missing.
bool register_exported_class(as_object* character, const swf_string& linkage, as_function* ctor);

}  // namespace gameswf
