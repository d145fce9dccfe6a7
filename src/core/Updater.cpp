#include "core/Updater.h"

#include <memory>

namespace {
std::shared_ptr<Updater>& updaterHolder()
{
    static std::shared_ptr<Updater> holder;
    return holder;
}
} // namespace

Updater* Updater::instance()
{
    auto& holder = updaterHolder();
    if (!holder)
        holder = std::make_shared<Updater>();
    return holder.get();
}

Updater::~Updater() = default;
