#include "swf/classes/listener.h"

namespace gameswf {

listener::listener() = default;

listener::~listener() = default;

void listener::add_member(as_object*) {}

bool listener::remove_member(as_object*) { return false; }

void listener::notify_event(const event_id&) {}

void listener::notify_call(const swf_string&, const call_record&) {}

int listener::live_count() { return 0; }

as_object* listener::live_member(int) { return nullptr; }

void listener::snapshot(std::vector<smart_ptr<as_object>>*) {}

} // namespace gameswf
