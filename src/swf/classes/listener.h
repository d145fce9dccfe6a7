#pragma once

#include <vector>

#include "swf/script/ref_counted.h"
#include "swf/script/weak_ptr.h"
#include "swf/swf_string.h"

namespace gameswf {

class as_object;
struct call_record;
struct event_id;

// An ordered set of weak references to script objects that want to hear
// about something (the root's key, mouse and advance lists, broadcasters,
// timers, movie-clip loaders). Removal empties a slot and addition reuses
// the last empty one, so slots keep their positions; a slot whose object has
// died reads as empty and is emptied by the next walk over it.
class listener : public ref_counted {
public:
    listener();
    ~listener() override;

    // Adds the object unless it is already there (none does nothing).
    void add_member(as_object* obj);
    // Empties every slot holding the object; true when one was emptied.
    bool remove_member(as_object* obj);
    // Calls on_event of each live member of a snapshot taken first.
    void notify_event(const event_id& ev);
    // Calls the named member function of each live member of a snapshot
    // with this = the member and a copy of the call's arguments; nothing
    // when the call's player or its current root is gone.
    void notify_call(const swf_string& method_name, const call_record& fn);

    // Live members, in slot order (dead slots are emptied on the way).
    int live_count();
    // The live member at a position among the live ones; none past the end.
    as_object* live_member(int index);
    int slot_count() const { return int(m_slots.size()); }
    // A counted snapshot of the live members, in slot order.
    void snapshot(std::vector<smart_ptr<as_object>>* out);

private:
    std::vector<weak_ptr<as_object>> m_slots;
};

} // namespace gameswf
