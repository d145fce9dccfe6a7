#pragma once

#include "core/EventDispatcher.h"
#include "core/EventListener.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eventtest {

// A listener that logs its name at every event and then runs its action.
struct Recorder : EventListener {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> action;
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void onEvent(Evt, EventDispatcher*, const EventParams&) override
    {
        log->push_back(name);
        if (action)
            action();
    }
};

} // namespace eventtest
