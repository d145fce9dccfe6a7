#include "player/DockVO.h"

#include "app/PlatformServices.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/AddShipBuff.h"
#include "data/DockTpl.h"
#include "data/PartyTpl.h"
#include "data/RecordEvents.h"
#include "data/SeaportSettings.h"
#include "data/ShipItemInfo.h"
#include "data/ShipKind.h"
#include "data/ShipTpl.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/ShipEvents.h"

#include <algorithm>
#include <limits>

namespace dockvo_detail {

EventParams shipParams(const std::string& shipId)
{
    EventParams params;
    params["shipId"] = shipId;
    return params;
}

EventParams buffParams(const std::string& shipId, int32_t buffId)
{
    EventParams params = shipParams(shipId);
    params["buffId"] = buffId;
    return params;
}

// The detected ships a "shipsDisappeared" names. Named members name them by
// their names; a dense array names them by its values, since its positions
// are no ship ids.
std::vector<int32_t> disappearedIds(const ShipsDisappeared& event)
{
    std::vector<int32_t> ids;
    const bool dense = !event.data["ids"].dense().empty();
    for (const auto& entry : event.ids())
        ids.push_back(dense ? entry.second : entry.first);
    return ids;
}

} // namespace dockvo_detail

ShipInviteData makeShipInviteData(const ShipInviteData& event)
{
    ShipInviteData invite;
    invite.set<ShipInviteData::Field::shipId>(event.shipId());
    invite.set<ShipInviteData::Field::areaId>(event.areaId());
    invite.set<ShipInviteData::Field::clan>(event.clan());
    invite.set<ShipInviteData::Field::title>(event.title());
    return invite;
}

void DockVO::applyServerEvent(const std::shared_ptr<BaseEvent>& event)
{
    const std::shared_ptr<BaseEvent> held = event;
    if (!held)
        return;
    BaseEvent* raw = held.get();
    Model* model = Model::instance();
    switch (static_cast<ServerEventCode>(raw->code)) {
    case ServerEventCode::DockStateChanged:
        if (const auto* e = dynamic_cast<const DockStateChanged*>(raw)) {
            const DockStateData& r = e->getRecord();
            setStateSpan(r.state(), r.stateStart(), r.stateFinish(), r.parkedShipId());
            model->queueEvent(Evt::DockStateChanged);
        }
        break;
    case ServerEventCode::DockInfo:
        if (const auto* e = dynamic_cast<const DockInfo*>(raw)) {
            const DockData& r = e->getRecord();
            setId(r.id());
            setDockTplId(r.dockTplId());
            ships_.clear();
            for (const auto& entry : r.ships()) {
                ShipVO ship;
                ship.fillFromShipInfo(entry.second);
                ships_[ship.getId()] = std::move(ship);
            }
            setStateSpan(r.state(), r.stateStart(), r.stateFinish(), r.parkedShipId());
            model->queueEvent(Evt::DockInfo);
        }
        break;
    case ServerEventCode::ShipStateChanged:
        if (const auto* e = dynamic_cast<const ShipStateChanged*>(raw)) {
            const ShipStateData& r = e->getRecord();
            const auto it = ships_.find(r.id());
            if (it == ships_.end())
                break;
            ShipVO& ship = it->second;
            ship.setPrevAreaTplId(r.prevAreaTplId());
            ship.setAreaTplId(r.areaTplId());
            const bool wasSailing = ship.isSailing();
            ship.setState(r.state());
            ship.setStateStart(r.stateStart());
            ship.setPauseTime(r.pauseTime());
            ship.setStateFinish(r.stateFinish());
            ship.setDurability(r.durability());
            ship.setHolderFullness(r.holderFullness());
            ship.setCaptain(r.captain());
            EventParams params = dockvo_detail::shipParams(r.id());
            params["arrival"] = wasSailing && !ship.isSailing();
            model->queueEvent(Evt::ShipStateChanged, std::move(params));
        }
        break;
    case ServerEventCode::ShipInfo:
        if (const auto* e = dynamic_cast<const ShipInfo*>(raw)) {
            const ShipInfoData& r = e->getRecord();
            ships_[r.id()].fillFromShipInfo(r);
            model->queueEvent(Evt::ShipInfo, dockvo_detail::shipParams(r.id()));
        }
        break;
    case ServerEventCode::ShipDrop:
        if (const auto* e = dynamic_cast<const ShipDrop*>(raw)) {
            ships_.erase(e->shipId());
            model->queueEvent(Evt::ShipDrop, dockvo_detail::shipParams(e->shipId()));
        }
        break;
    case ServerEventCode::ShipItemInfo:
        if (dynamic_cast<const ShipItemInfo*>(raw)) {
            const auto info = std::static_pointer_cast<ShipItemInfo>(held);
            const auto it = ships_.find(info->getShipId());
            if (it == ships_.end())
                break;
            it->second.upsertItem(info);
            model->queueEvent(Evt::ShipItemInfo, dockvo_detail::shipParams(info->getShipId()));
        }
        break;
    case ServerEventCode::ShipItemDrop:
        if (const auto* e = dynamic_cast<const ShipItemDrop*>(raw)) {
            const auto it = ships_.find(e->shipId());
            if (it == ships_.end())
                break;
            it->second.removeItem(e->id());
            model->queueEvent(Evt::ShipItemDrop, dockvo_detail::shipParams(e->shipId()));
        }
        break;
    case ServerEventCode::ShipsDetected:
        if (const auto* e = dynamic_cast<const ShipsDetected*>(raw)) {
            for (const auto& entry : e->ships()) {
                ShipDetectedVO& seen = detectedShips_[entry.second.id()];
                seen.setId(entry.second.id());
                seen.setKind(entry.second.kind());
                seen.setCargoLoaded(entry.second.cargoLoaded());
            }
            model->queueEvent(Evt::ShipsDetected);
            notifyDockBadge("!");
        }
        break;
    case ServerEventCode::ShipsDisappeared:
        if (const auto* e = dynamic_cast<const ShipsDisappeared*>(raw)) {
            for (int32_t id : dockvo_detail::disappearedIds(*e))
                detectedShips_.erase(id);
            model->queueEvent(Evt::ShipsDisappeared);
        }
        break;
    case ServerEventCode::ShipInvite:
        if (const auto* e = dynamic_cast<const ShipInvite*>(raw)) {
            ShipInviteData invite = makeShipInviteData(e->getRecord());
            ShipInviteData& kept = invites_[invite.shipId()];
            EventParams params;
            params["inviteData"] = invite;
            kept = std::move(invite);
            model->queueEvent(Evt::ShipInvite, std::move(params));
        }
        break;
    case ServerEventCode::ShipInviteExpired:
        if (const auto* e = dynamic_cast<const ShipInviteExpired*>(raw)) {
            invites_.erase(e->shipId());
            EventParams params;
            params["inviteExpiredShipId"] = e->shipId();
            params["title"] = e->title();
            model->queueEvent(Evt::ShipInvite, std::move(params));
        }
        break;
    case ServerEventCode::ShipInviteDeclined:
        if (const auto* e = dynamic_cast<const ShipInviteDeclined*>(raw)) {
            invites_.erase(e->shipId());
            EventParams params;
            params["inviteDeclinedNick"] = e->nick();
            model->queueEvent(Evt::ShipInvite, std::move(params));
        }
        break;
    case ServerEventCode::AddShipBuff:
        if (const auto* e = dynamic_cast<const AddShipBuff*>(raw)) {
            const auto it = ships_.find(e->getShipId());
            if (it == ships_.end())
                break;
            it->second.upsertBuff(e->getBuff());
            model->queueEvent(Evt::ShipBuffAdded, dockvo_detail::buffParams(e->getShipId(), e->getBuff().id()));
        }
        break;
    case ServerEventCode::DropShipBuff:
        if (const auto* e = dynamic_cast<const DropShipBuff*>(raw)) {
            const auto it = ships_.find(e->shipId());
            if (it == ships_.end())
                break;
            it->second.removeBuff(e->id());
            model->queueEvent(Evt::ShipBuffDropped, dockvo_detail::buffParams(e->shipId(), e->id()));
        }
        break;
    default:
        break;
    }
}

void DockVO::setStateSpan(int32_t state, double start, double finish, const std::string& parkedShipId)
{
    setState(state);
    setStateStart(start);
    setStateFinish(finish);
    setParkedShipId(parkedShipId);
}

bool DockVO::isBusy() const
{
    const auto idle = findSeaportState(World::instance().getSeaportSettings().dockStates(), "Idle");
    return idle && state_ != *idle;
}

double DockVO::getRemainingTime() const
{
    if (!isBusy())
        return 0.0;
    const AmfMap<int32_t>& states = World::instance().getSeaportSettings().dockStates();
    const auto constructing = findSeaportState(states, "Constructing");
    const auto busy = findSeaportState(states, "Busy");
    double remaining = 0.0;
    if (constructing && state_ == *constructing) {
        remaining = stateFinish_ - getServerTime();
    } else if (busy && state_ == *busy) {
        const auto parked = ships_.find(parkedShipId_);
        if (parked == ships_.end())
            return 0.0;
        const ShipVO& ship = parked->second;
        remaining = ship.getStateFinish() - (ship.getPauseTime() > 0.0 ? ship.getPauseTime() : getServerTime());
    }
    // Also turns NaN from a malformed time into 0.
    return remaining > 0.0 ? remaining : 0.0;
}

int32_t DockVO::getUsedSections() const
{
    const World& world = World::instance();
    const auto& tpls = world.getShipTpls();
    const auto& kinds = world.getShipKinds();
    int64_t used = 0;
    for (const auto& ship : ships_) {
        const auto tpl = tpls.find(ship.second.getShipTplId());
        if (tpl == tpls.end())
            continue;
        const auto kind = kinds.find(tpl->second.kind());
        if (kind != kinds.end())
            used += kind->second.sectionsCnt();
    }
    return int32_t(std::clamp<int64_t>(used, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t DockVO::getMaxSections() const
{
    const auto& tpls = World::instance().getDockTpls();
    const auto tpl = tpls.find(dockTplId_);
    return tpl == tpls.end() ? 0 : tpl->second.maxSectionsCnt();
}

bool DockVO::canInviteToCrew() const
{
    World& world = World::instance();
    const UserVO& user = world.getUser();
    const PartyVO& party = user.party;
    if (party.getId().empty())
        return false;
    const auto& members = party.getMembers();
    const auto leader =
        std::find_if(members.begin(), members.end(), [](const BaseUser& member) { return member.leader(); });
    if (leader == members.end() || leader->nick() != user.nick)
        return false;
    if (party.getTplId() != world.getSeaportSettings().partyTplId())
        return false;
    const auto ship = ships_.find(party.getId());
    if (ship == ships_.end() || ship->second.isBusy())
        return false;
    const auto& partyTpls = world.getPartyTpls();
    const auto tpl = partyTpls.find(party.getTplId());
    const int64_t maxUsers = tpl == partyTpls.end() ? 0 : tpl->second.maxUserCnt();
    return int64_t(members.size()) < maxUsers;
}

int32_t DockVO::declineInvite(const std::string& shipId)
{
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "declineShipInvite";
    command["shipId"] = shipId;
    const int32_t seq = VeskuServer::instance().sendServerCommand(command, false);
    if (seq <= 0) {
        clearPending();
        return seq;
    }
    pendingShipId = shipId;
    pendingSeq = seq;
    Model* model = Model::instance();
    if (!model->hasListener(Evt::CommandResult, this))
        model->addListener(Evt::CommandResult, this);
    return seq;
}

void DockVO::clearPending()
{
    pendingSeq = -1;
    pendingShipId.clear();
    Model::instance()->removeListener(Evt::CommandResult, this);
}

void DockVO::reset()
{
    unsubscribeAll();
    *this = DockVO();
}

void DockVO::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::CommandResult)
        return;
    const int32_t seq = getAnyValue<int32_t>(params, "seq", 0);
    if (seq == 0 || seq != pendingSeq)
        return;
    if (getAnyValue<bool>(params, "status", false)) {
        invites_.erase(pendingShipId);
        Model::instance()->queueEvent(Evt::ShipInvite);
    }
    clearPending();
}
