#include "location/GUIPunishmentItem.h"

#include "core/Amf.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/PunishmentData.h"

GUIPunishmentItem::GUIPunishmentItem(int32_t punishmentId, int32_t width) : punishmentId_(punishmentId)
{
    setSize(width, 0);
}

GUIPunishmentItem::~GUIPunishmentItem() = default;

void GUIPunishmentItem::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt != Evt::WidgetClick || !buyoutButton_ || sender != buyoutButton_.get()) {
        GUIFrame::onWidgetAction(sender, id, evt, param);
        return;
    }
    // The punishment may have left the model since the list was filled.
    World& world = World::instance();
    UserVO& user = world.getUser();
    const auto found = user.punishments.find(punishmentId_);
    if (found == user.punishments.end())
        return;
    const int32_t buyout = found->second.get<int32_t>(PunishmentData::Field::buyout);
    const bool real =
        found->second.get<int32_t>(PunishmentData::Field::moneyType) == world.getEnumValue("moneyType", "real");
    if (buyout <= 0 || (real ? user.getRealMoney() : user.getMoney()) < buyout)
        return;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "punishmentBuyout";
    command["id"] = core::Amf(punishmentId_);
    VeskuServer::instance().sendServerCommand(command, false);
}
