#include "protocol/EventListReader.h"

#include <map>
#include <utility>
#include <vector>

#include "data/AmfRecord.h"
#include "protocol/ServerEventFactory.h"

namespace {
namespace eventListReader {

std::shared_ptr<BaseEvent::List> read(const core::Amf& events, double time, int depth)
{
    auto list = std::make_shared<BaseEvent::List>();
    if (!events.isArray())
        return list;

    // The entries by integer key, as the int-keyed table rule gives them:
    // dense elements by position (named members then ignored), else members
    // whose names are 32-bit decimal integers, a later name of the same
    // number replacing an earlier one. Pointers, not copies: each event
    // copies its own message anyway.
    std::vector<std::pair<int32_t, const core::Amf*>> entries;
    const core::Amf::Dense& dense = events.dense();
    if (!dense.empty()) {
        entries.reserve(dense.size());
        int32_t i = 0;
        for (const core::Amf& e : dense)
            entries.emplace_back(i++, &e);
    } else {
        std::map<int32_t, const core::Amf*> byKey;
        for (const auto& m : events.members()) {
            int32_t key;
            if (parseAmfLongMapKey(m.first, key))
                byKey[key] = &m.second;
        }
        entries.assign(byKey.begin(), byKey.end());
    }

    list->reserve(entries.size());
    for (const auto& entry : entries) {
        std::shared_ptr<BaseEvent> event = createServerEvent(*entry.second);
        if (!event)
            continue;
        event->time = time;
        event->position = entry.first;
        if (const core::Amf* nested = entry.second->find("events")) {
            if (depth + 1 < MaxEventListDepth)
                event->subEvents = read(*nested, time, depth + 1);
        }
        list->push_back(std::move(event));
    }
    return list;
}

} // namespace eventListReader
} // namespace

std::shared_ptr<BaseEvent::List> readEventList(const core::Amf& events, double time)
{
    return eventListReader::read(events, time, 0);
}
