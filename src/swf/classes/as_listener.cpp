#include "swf/classes/as_listener.h"

#include <cstdlib>
#include <strings.h>

#include "swf/script/as_environment.h"
#include "swf/script/as_value_stack.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"

namespace gameswf {

namespace {

as_listener* listenersOf(const call_record& fn)
{
    if (fn.this_ptr == nullptr)
        return nullptr;
    as_value member;
    if (!fn.this_ptr->get_member("_listeners", &member))
        return nullptr;
    as_object* obj = member.to_object();
    if (obj == nullptr || !obj->is(AS_LISTENER))
        return nullptr;
    return static_cast<as_listener*>(obj);
}

} // namespace

as_listener::as_listener(player* p) : as_object(p) {}

as_listener::~as_listener() = default;

bool as_listener::is(int type_id) const
{
    return type_id == AS_LISTENER || as_object::is(type_id);
}

bool as_listener::get_member(const swf_string& name, as_value* val)
{
    if (strcasecmp(name.c_str(), "length") == 0) {
        const int n = m_subscribers.live_count();
        if (val != nullptr)
            val->set_int(n);
        return true;
    }
    const int index = std::atoi(name.c_str());
    as_object* obj = nullptr;
    if (index >= 0 && index < m_subscribers.slot_count())
        obj = m_subscribers.live_member(index);
    if (val != nullptr)
        val->set_object(obj);
    return true;
}

void as_listener::enumerate(as_value_stack* stack)
{
    const int n = m_subscribers.live_count();
    if (!execution_budget::current().charge(n))
        return;
    for (int i = 0; i < n; ++i)
        stack->push(i);
}

void as_listener::deliver(const call_record& fn, const std::vector<as_value>& args)
{
    // args[0] is the method name, the others the arguments, pushed so that
    // args[1] ends on top of the caller's stack.
    as_value_stack& stack = fn.env->stack();
    const int height = stack.height();
    for (size_t i = args.size(); i > 1; --i)
        stack.push(args[i - 1]);
    const int count = int(args.size()) - 1;
    as_value scratch;
    call_record call(&scratch, fn.this_ptr, *fn.this_value, fn.env, count, stack.height() - 1);
    m_subscribers.notify_call(args[0].to_string(), call);
    stack.set_height(height);
}

void as_listener::broadcast(const call_record& fn)
{
    if (fn.nargs < 1 || fn.env == nullptr)
        return;
    execution_budget& budget = execution_budget::current();
    std::vector<as_value> args;
    args.reserve(size_t(fn.nargs));
    for (int i = 0; i < fn.nargs; ++i)
        args.push_back(fn.arg(i));
    if (m_broadcasting) {
        // A handler re-entered the broadcaster: the request waits for the
        // running delivery. Each queued request costs work, so a handler
        // that always re-broadcasts ends with the budget.
        if (budget.charge(int64_t(args.size())))
            m_pending.push_back(std::move(args));
        return;
    }
    smart_ptr<as_listener> keep(this);
    m_broadcasting = true;
    deliver(fn, args);
    while (!m_pending.empty()) {
        if (budget.stopped()) {
            m_pending.clear();
            break;
        }
        std::vector<as_value> next = std::move(m_pending.front());
        m_pending.pop_front();
        deliver(fn, next);
    }
    m_broadcasting = false;
}

void as_broadcaster_initialize(const call_record& fn)
{
    if (fn.nargs != 1)
        return;
    as_object* obj = fn.arg(0).to_object();
    if (obj == nullptr)
        return;
    smart_ptr<as_object> target(obj);
    smart_ptr<as_listener> listeners(new as_listener(fn.get_player()));
    target->set_member("_listeners", as_value(listeners.get()));
    target->set_member("addListener", as_value(as_broadcaster_addlistener));
    target->set_member("removeListener", as_value(as_broadcaster_removelistener));
    target->set_member("broadcastMessage", as_value(as_broadcaster_broadcastmessage));
}

void as_broadcaster_addlistener(const call_record& fn)
{
    if (fn.nargs < 1)
        return;
    as_listener* listeners = listenersOf(fn);
    as_object* obj = fn.arg(0).to_object();
    if (listeners != nullptr && obj != nullptr)
        listeners->add(obj);
}

void as_broadcaster_removelistener(const call_record& fn)
{
    if (fn.nargs < 1)
        return;
    as_listener* listeners = listenersOf(fn);
    if (listeners != nullptr)
        listeners->remove(fn.arg(0).to_object());
}

void as_broadcaster_broadcastmessage(const call_record& fn)
{
    if (fn.nargs < 1)
        return;
    as_listener* listeners = listenersOf(fn);
    if (listeners != nullptr)
        listeners->broadcast(fn);
}

} // namespace gameswf
