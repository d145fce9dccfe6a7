#pragma once

#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace playertest {

// An AMF object with the given members.
inline core::Amf object(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

// A static table of records read from their AMF rows, keyed by "id".
template <class Record>
AmfLongMap<Record> table(std::initializer_list<core::Amf> rows)
{
    AmfLongMap<Record> out;
    for (const core::Amf& row : rows)
        out[row["id"].toInt()] = Record::fromAmf(row);
    return out;
}

// Records what Model delivers for the given codes, in order.
class ModelRecorder : public EventListener {
public:
    explicit ModelRecorder(std::initializer_list<Evt> codes)
    {
        for (Evt code : codes)
            Model::instance()->addListener(code, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override { seen.emplace_back(code, params); }

    std::vector<Evt> codes() const
    {
        std::vector<Evt> result;
        for (const auto& s : seen)
            result.push_back(s.first);
        return result;
    }

    std::vector<std::pair<Evt, EventParams>> seen;
};

// Hands the event to the player model through Model, as the game client does
// (the model exists from the first access), then runs the next frame's queued
// events.
inline void deliverAndDispatch(const std::shared_ptr<BaseEvent>& event)
{
    World::instance().getUser();
    EventParams params;
    params["evt"] = event;
    Model::instance()->dispatchEvent(Evt::ServerEvent, params);
    Model::instance()->dispatchQueuedEvents();
}

} // namespace playertest
