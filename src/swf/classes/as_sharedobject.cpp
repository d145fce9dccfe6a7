#include "swf/classes/as_sharedobject.h"

#include <unordered_map>

#include "swf/classes/class_support.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/player.h"
#include "swf/swf_string.h"

namespace gameswf {

namespace {

// The process-wide registry, names compared byte for byte.
std::unordered_map<swf_string, smart_ptr<as_sharedobject>, swf_string_hash>& sharedObjectRegistry()
{
    static std::unordered_map<swf_string, smart_ptr<as_sharedobject>, swf_string_hash> registry;
    return registry;
}

void sharedObjectClearRegistry()
{
    // Moved out first: a destructor may reach the registry.
    std::unordered_map<swf_string, smart_ptr<as_sharedobject>, swf_string_hash> doomed;
    doomed.swap(sharedObjectRegistry());
}

} // namespace

as_sharedobject::as_sharedobject(player* p) : as_object(p)
{
    store_class_method(this, "getLocal", &as_sharedobject_getlocal);
    store_class_method(this, "flush", &as_sharedobject_flush);
}

as_sharedobject::~as_sharedobject() = default;

bool as_sharedobject::get_member(const swf_string& name, as_value* val)
{
    if (as_object::get_member(name, val))
        return true;
    smart_ptr<as_object> created(new as_object(get_player()));
    set_member(name, as_value(created.get()));
    if (val != nullptr)
        val->set_object(created.get());
    return true;
}

int as_sharedobject::registered_count()
{
    return int(sharedObjectRegistry().size());
}

void as_sharedobject_getlocal(const call_record& fn)
{
    const swf_string name(fn.arg(0).to_string());
    auto& registry = sharedObjectRegistry();
    auto found = registry.find(name);
    if (found != registry.end()) {
        fn.result->set_object(found->second.get());
        return;
    }
    player* owner = fn.this_ptr != nullptr ? fn.this_ptr->get_player() : fn.get_player();
    smart_ptr<as_sharedobject> created(new as_sharedobject(owner));
    // Bounded: a script looping over names must not grow the registry
    // without end. The objects go with the engine's other process-wide
    // tables when the last player goes, not in the static destruction at
    // exit.
    if (int(registry.size()) < as_sharedobject::MAX_REGISTERED) {
        registry.emplace(name, created);
        player::register_shared_state_cleanup(&sharedObjectClearRegistry);
    }
    fn.result->set_object(created.get());
}

void as_sharedobject_flush(const call_record&) {}

} // namespace gameswf
