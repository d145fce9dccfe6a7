#include "core/Model.h"

#include <memory>

namespace {
std::shared_ptr<Model>& modelHolder()
{
    static std::shared_ptr<Model> holder;
    return holder;
}
} // namespace

Model* Model::instance()
{
    auto& holder = modelHolder();
    if (!holder)
        holder = std::make_shared<Model>();
    return holder.get();
}

Model::~Model() = default;

void Model::queueEvent(Evt code, const EventParams& params) { queued_.emplace_back(code, params); }

void Model::queueEvent(Evt code, EventParams&& params) { queued_.emplace_back(code, std::move(params)); }

void Model::dispatchQueuedEvents()
{
    while (!queued_.empty()) {
        // Taken out before delivery: a listener that drains the queue itself
        // (a modal loop, a nested frame) must neither see this event again nor
        // free it under our feet.
        std::pair<Evt, EventParams> event = std::move(queued_.front());
        queued_.pop_front();
        dispatchEvent(event.first, event.second);
    }
}
