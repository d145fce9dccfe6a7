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

void Model::dispatchQueuedEvents()
{
    while (!queued_.empty()) {
        // The entry stays in place while it is delivered: a deque keeps
        // references to its front valid when listeners append at the back.
        auto& front = queued_.front();
        dispatchEvent(front.first, front.second);
        queued_.pop_front();
    }
}
