#include "player/PunishmentPanelRequests.h"

#include "core/RequestHook.h"

namespace PunishmentPanelRequests {
namespace {

RequestHook<void()>& panel()
{
    static auto* hook = new RequestHook<void()>;
    return *hook;
}

} // namespace

void setUpdateHandler(std::function<void()> handler) { panel().set(std::move(handler)); }

void updatePunishmentPanel() { panel()(); }

} // namespace PunishmentPanelRequests
