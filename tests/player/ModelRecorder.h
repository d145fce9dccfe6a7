#pragma once

#include "core/EventListener.h"
#include "core/Model.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace playertest {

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

} // namespace playertest
