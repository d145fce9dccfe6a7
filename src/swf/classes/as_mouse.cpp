#include "swf/classes/as_mouse.h"

#include "swf/classes/class_support.h"
#include "swf/classes/listener.h"
#include "swf/render_handler.h"
#include "swf/root.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

// The cursor kinds of the render handler.
constexpr int kMouseCursorShown = 2;
constexpr int kMouseCursorHidden = 3;

as_mouse* mouseThis(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_MOUSE))
        return nullptr;
    return static_cast<as_mouse*>(fn.this_ptr);
}

// The mouse listener list of the Mouse object's current root; none without
// a root.
listener* mouseListeners(as_mouse* mouse)
{
    root* r = mouse != nullptr ? mouse->get_root() : nullptr;
    return r != nullptr ? r->get_mouse_listeners() : nullptr;
}

} // namespace

as_mouse::as_mouse(player* p) : as_object(p) {}

as_mouse::~as_mouse() = default;

bool as_mouse::is(int type_id) const
{
    return type_id == AS_MOUSE || type_id == AS_OBJECT;
}

as_mouse* as_mouse::make_global(player* p)
{
    as_mouse* mouse = new as_mouse(p);
    store_class_method(mouse, "hide", &as_mouse_hide);
    store_class_method(mouse, "show", &as_mouse_show);
    store_class_method(mouse, "addListener", &as_mouse_addlistener);
    store_class_method(mouse, "removeListener", &as_mouse_removelistener);
    return mouse;
}

void as_mouse_hide(const call_record& fn)
{
    if (mouseThis(fn) != nullptr && s_render_handler != nullptr)
        s_render_handler->set_cursor_kind(kMouseCursorHidden);
}

void as_mouse_show(const call_record& fn)
{
    if (mouseThis(fn) != nullptr && s_render_handler != nullptr)
        s_render_handler->set_cursor_kind(kMouseCursorShown);
}

void as_mouse_addlistener(const call_record& fn)
{
    if (fn.nargs < 1)
        return;
    if (listener* list = mouseListeners(mouseThis(fn)))
        list->add_member(fn.arg(0).to_object());
}

void as_mouse_removelistener(const call_record& fn)
{
    listener* list = fn.nargs >= 1 ? mouseListeners(mouseThis(fn)) : nullptr;
    fn.result->set_bool(list != nullptr && list->remove_member(fn.arg(0).to_object()));
}

} // namespace gameswf
