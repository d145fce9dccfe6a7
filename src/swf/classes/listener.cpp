#include "swf/classes/listener.h"

#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value_stack.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"

namespace gameswf {

listener::listener() = default;

listener::~listener() = default;

void listener::add_member(as_object* obj)
{
    if (obj == nullptr)
        return;
    int lastEmpty = -1;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        as_object* member = m_slots[i].get();
        if (member == obj)
            return;
        if (member == nullptr) {
            m_slots[i].reset();
            lastEmpty = int(i);
        }
    }
    if (lastEmpty >= 0)
        m_slots[size_t(lastEmpty)] = obj;
    else
        m_slots.emplace_back(obj);
}

bool listener::remove_member(as_object* obj)
{
    bool removed = false;
    for (weak_ptr<as_object>& slot : m_slots) {
        as_object* member = slot.get();
        if (member == nullptr) {
            slot.reset();
        } else if (member == obj) {
            slot.reset();
            removed = true;
        }
    }
    return removed;
}

void listener::snapshot(std::vector<smart_ptr<as_object>>* out)
{
    out->clear();
    for (weak_ptr<as_object>& slot : m_slots) {
        as_object* member = slot.get();
        if (member != nullptr)
            out->emplace_back(member);
    }
}

int listener::live_count()
{
    int n = 0;
    for (weak_ptr<as_object>& slot : m_slots) {
        if (slot.get() != nullptr)
            ++n;
    }
    return n;
}

as_object* listener::live_member(int index)
{
    int n = 0;
    for (weak_ptr<as_object>& slot : m_slots) {
        as_object* member = slot.get();
        if (member == nullptr)
            continue;
        if (n == index)
            return member;
        ++n;
    }
    return nullptr;
}

void listener::notify_event(const event_id& ev)
{
    std::vector<smart_ptr<as_object>> members;
    snapshot(&members);
    execution_budget& budget = execution_budget::current();
    for (const smart_ptr<as_object>& obj : members) {
        if (!budget.charge(1))
            return;
        obj->on_event(ev);
    }
}

void listener::notify_call(const swf_string& method_name, const call_record& fn)
{
    player* p = fn.get_player();
    if (p == nullptr || p->get_active_root() == nullptr)
        return;
    smart_ptr<player> keep(p);
    std::vector<smart_ptr<as_object>> members;
    snapshot(&members);

    // The arguments are copied onto a fresh stack in their order, argument 0
    // on top, so handlers that push and pop cannot disturb the caller's.
    as_environment env(p);
    as_value_stack& stack = env.stack();
    for (int i = fn.nargs - 1; i >= 0; --i)
        stack.push(fn.arg(i));
    const int first = stack.height() - 1;
    const swf_string name(method_name);

    execution_budget& budget = execution_budget::current();
    for (const smart_ptr<as_object>& obj : members) {
        if (!budget.charge(1))
            return;
        as_value method;
        if (!obj->get_member(name, &method))
            continue;
        as_function* func = method.to_function();
        if (func == nullptr)
            continue;
        as_value result;
        as_value::call_function(&result, func, &env, as_value(obj.get()), fn.nargs, first);
    }
}

} // namespace gameswf
