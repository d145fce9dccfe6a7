#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// The "Mouse" object: hides and shows the cursor through the render handler
// and registers objects for the mouse-button events of the current root.
class as_mouse : public as_object {
public:
    explicit as_mouse(player* p);
    ~as_mouse() override;

    bool is(int type_id) const override;

    // The object with its four methods, as the global object holds it.
    static as_mouse* make_global(player* p);
};

void as_mouse_hide(const call_record& fn);
void as_mouse_show(const call_record& fn);
void as_mouse_addlistener(const call_record& fn);
void as_mouse_removelistener(const call_record& fn);

} // namespace gameswf
