#pragma once

#include <memory>

#include "core/Amf.h"
#include "protocol/BaseEvent.h"

// Reads an "events" value into the events it carries, in ascending order of
// their integer keys, each stamped with `time`, its key as position and the
// events nested in its own "events". Entries that give no event are dropped.
// Never null.
std::shared_ptr<BaseEvent::List> readEventList(const core::Amf& events, double time);

// How many levels of nested "events" lists are read; a list nested deeper is
// ignored (its carrier keeps no nested events), so that a hostile message
// cannot drive the recursion through the stack.
constexpr int MaxEventListDepth = 16;
