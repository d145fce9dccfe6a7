#pragma once

#include "core/EventDispatcher.h"

#include <deque>
#include <utility>

// The hub of the game's events. Besides dispatching at once it can hold
// events back until World's next frame.
class Model : public EventDispatcher {
public:
    static Model* instance();

    ~Model() override;

    // Keeps a copy of the parameters; delivered by the next
    // dispatchQueuedEvents.
    void queueEvent(Evt code, const EventParams& params = EventParams());
    // Takes the parameters over instead of copying them.
    void queueEvent(Evt code, EventParams&& params);
    // Delivers queued events until the queue is empty, including those queued
    // by listeners while it runs.
    void dispatchQueuedEvents();
    size_t queuedCount() const { return queued_.size(); }

private:
    std::deque<std::pair<Evt, EventParams>> queued_;
};
