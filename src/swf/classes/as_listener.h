#pragma once

#include <deque>
#include <vector>

#include "swf/classes/listener.h"
#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// The "_listeners" object of a broadcaster made by AsBroadcaster.initialize:
// its subscribers, read by scripts as "length" and numeric indexes, and the
// broadcasts requested while one is being delivered.
class as_listener : public as_object {
public:
    explicit as_listener(player* p);
    ~as_listener() override;

    bool is(int type_id) const override;
    // "length" answers the live subscribers, any other name the subscriber
    // at that index (atoi), or a null object; always found.
    bool get_member(const swf_string& name, as_value* val) override;
    // Pushes 0, 1, 2 ... one per live subscriber.
    void enumerate(as_value_stack* stack) override;

    void add(as_object* obj) { m_subscribers.add_member(obj); }
    void remove(as_object* obj) { m_subscribers.remove_member(obj); }
    listener& subscribers() { return m_subscribers; }

    // Delivers argument 0's text as the method name with arguments 1 .. n-1;
    // while a delivery runs, the request is queued and delivered after it.
    void broadcast(const call_record& fn);
    int pending_count() const { return int(m_pending.size()); }

private:
    void deliver(const call_record& fn, const std::vector<as_value>& args);

    listener m_subscribers;
    bool m_broadcasting = false;
    std::deque<std::vector<as_value>> m_pending;
};

// "AsBroadcaster"."initialize" and the three routines it installs.
void as_broadcaster_initialize(const call_record& fn);
void as_broadcaster_addlistener(const call_record& fn);
void as_broadcaster_removelistener(const call_record& fn);
void as_broadcaster_broadcastmessage(const call_record& fn);

} // namespace gameswf
