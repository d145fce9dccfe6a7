#include "features/professions/FarmPointRequests.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "core/ExpressionContext.h"
#include "core/SafeFormat.h"
#include "data/Area.h"
#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/FarmPointQueries.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/CommandBuilders.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

#include <climits>
#include <cmath>

namespace farm_requests_detail {

struct Lookup {
    const FarmPoint* point = nullptr;
    const Farm* farm = nullptr;
};

Lookup find(int32_t farmPointId)
{
    Lookup found;
    const World& world = World::instance();
    const auto point = world.getFarmPoints().find(farmPointId);
    if (point == world.getFarmPoints().end())
        return found;
    const auto farm = world.getFarms().find(point->second.farmId());
    if (farm == world.getFarms().end())
        return found;
    found.point = &point->second;
    found.farm = &farm->second;
    return found;
}

void showMessage(const std::string& text, std::vector<Vesku::Network::AlertRequest::Button> buttons = {})
{
    Vesku::Network::AlertRequest alert;
    alert.title = localizeText("Сообщение");
    alert.text = text;
    alert.buttons = std::move(buttons);
    Vesku::Network::openAlert(alert);
}

bool hasFittingFarmTool(const FarmPoint& point)
{
    return hasToolForFarmPoint(point, CpyItemsCL::findEquippedTool(World::instance().getUser().getBag()));
}

Vesku::Network::AlertRequest::Button greenButton(const std::string& text, int tag)
{
    Vesku::Network::AlertRequest::Button button;
    button.text = text;
    button.style = "Green";
    button.tag = tag;
    return button;
}

void teleportOrOfferTheBank(const TeleportOffer& offer)
{
    if (World::instance().getUser().getMoney() >= offer.cost) {
        sendTeleport(offer.areaId, offer.cost, offer.path);
        return;
    }
    showMessage(localizeText("Недостаточно денег для перемещения. Воспользуйтесь банком для пополнения своего счета."),
                {greenButton(localizeText("Банк"), -63), greenButton(localizeText("Закрыть"), 0)});
}

} // namespace farm_requests_detail

void requestStartFarming(int32_t farmPointId, int32_t seedId, bool attack)
{
    using namespace farm_requests_detail;
    const Lookup found = find(farmPointId);
    if (!found.farm)
        return;
    ExpressionContext context;
    context.activator = context.instance = &World::instance().getUser();
    // A failed condition without a message does not refuse: the server
    // decides.
    if (!found.farm->condStart().holds(context) && !context.message.empty()) {
        showMessage(context.message);
        return;
    }
    if (found.farm->needToolOnStart() && !hasFittingFarmTool(*found.point)) {
        showMessage(found.farm->needToolOnStartMsg());
        return;
    }
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "startFarming";
    command["farmPointId"] = core::Amf(farmPointId);
    command["seedId"] = core::Amf(seedId);
    command["seedCnt"] = core::Amf(1);
    if (attack)
        command["attack"] = core::Amf(true);
    VeskuServer::instance().sendServerCommand(command, false);
}

void requestGatherFarmPoint(int32_t farmPointId)
{
    using namespace farm_requests_detail;
    const Lookup found = find(farmPointId);
    if (!found.farm)
        return;
    if (found.farm->needToolOnGather() && !hasFittingFarmTool(*found.point)) {
        showMessage(found.farm->needToolOnGatherMsg());
        return;
    }
    const int32_t needed = found.farm->needItemTplId();
    if (needed == 0 || World::instance().getUser().getBag().findItemByTpl(needed, "bag")) {
        sendGatherFarmPoint(farmPointId, false);
        return;
    }
    if (isClanWarFarmPoint(*found.point))
        showAlertWithTeleport(found.farm->needItemTplMsg());
    else
        showMessage(found.farm->needItemTplMsg());
}

TeleportOffer findBaseTeleportOffer()
{
    TeleportOffer offer;
    const World& world = World::instance();
    const UserVO& user = World::instance().getUser();
    for (const auto& entry : world.getAreas()) {
        const Area& area = entry.second;
        if (area.kind() == user.getKind() && area.mapPosX() != 0.0 && area.mapPosY() != 0.0) {
            offer.areaId = entry.first;
            break;
        }
    }
    if (offer.areaId == 0)
        return offer;
    offer.cost = world.findAreaPathByCost(user.getAreaId(), offer.areaId, user.getKind(), offer.path);
    const auto mult = user.attrs.find("teleportCostMult");
    if (mult != user.attrs.end()) {
        const int32_t m = int32_t(std::fmax(std::fmin(mult->second, double(INT32_MAX)), double(INT32_MIN)));
        if (m >= 1) {
            // Single precision as the price has always been computed; a
            // product beyond the integer range saturates.
            const float scaled = float(m) / 100.0f * float(offer.cost);
            offer.cost = scaled >= 2147483520.0f ? INT32_MAX : int32_t(scaled);
        }
    }
    return offer;
}

void showAlertWithTeleport(const std::string& text)
{
    using namespace farm_requests_detail;
    const TeleportOffer offer = findBaseTeleportOffer();
    if (offer.areaId == 0 || offer.path.empty()) {
        showMessage(text);
        return;
    }
    auto button = greenButton(localizeText("Переместиться") + safeFormat(" {MONEY %ld}", offer.cost), 0);
    button.action = [offer] {
        Vesku::Thread::Dispatcher::instance().enqueue([offer] { teleportOrOfferTheBank(offer); });
    };
    showMessage(text, {button});
}
