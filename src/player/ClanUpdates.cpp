#include "player/ClanUpdates.h"

#include "app/Locale.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/ClanInstanceAddAttr.h"
#include "data/ClanMemberOfflineEvent.h"
#include "data/ClanMemberOnlineEvent.h"
#include "data/ClanSettings.h"
#include "data/ClanWarDeclared.h"
#include "data/ClanWarFinished.h"
#include "data/ClanWarScoreUpdated.h"
#include "data/ClanWarStarted.h"
#include "data/FarmPoint.h"
#include "data/FarmPointQueries.h"
#include "data/ItemInfo.h"
#include "data/NickEvents.h"
#include "data/RecordEvents.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/World.h"
#include "network/CommandBuilders.h"
#include "network/VeskuServer.h"
#include "player/NotificationRequests.h"
#include "player/UserFarmPointVO.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"
#include "protocol/ClanEvents.h"
#include "protocol/ServerEventCode.h"
#include "protocol/TrackingEvents.h"
#include "protocol/TradeEvents.h"

#include <cmath>
#include <limits>

namespace clanupdates_detail {

void queue(Evt code, EventParams&& params = EventParams()) { Model::instance()->queueEvent(code, std::move(params)); }

void sendClanCommand(const char* cmd, int32_t clanId)
{
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = cmd;
    command["clanId"] = clanId;
    VeskuServer::instance().sendServerCommand(command, false);
}

// A number of the server as an int, saturated; 0 for what is no number.
int32_t saturatedInt(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? std::numeric_limits<int32_t>::max()
                         : (value < 0 ? std::numeric_limits<int32_t>::min() : 0);
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(std::trunc(value));
}

void applyClanInfo(ClanVO& clan, const ClanInfoEvent& e)
{
    if (e.clanChestSize())
        clan.clanChestSize = *e.clanChestSize();
    if (e.dissolveTime())
        clan.dissolveTime = *e.dissolveTime();
    if (e.money())
        clan.money = *e.money();
    if (e.clanAllianceAssault())
        clan.clanAllianceAssault = *e.clanAllianceAssault();
    if (e.houses())
        clan.houses = *e.houses();
    if (e.limits())
        clan.limits = *e.limits();
    if (e.leaderVoteStarted())
        clan.leaderVoteStarted = *e.leaderVoteStarted();
    if (e.leaderVoteStartTime())
        clan.leaderVoteStartTime = *e.leaderVoteStartTime();
    if (e.removeTime())
        clan.removeTime = *e.removeTime();
    if (e.clanWarWanted())
        clan.clanWarWanted = *e.clanWarWanted();
    if (e.declaredWar())
        clan.declaredWar = *e.declaredWar();
    if (e.alliance()) {
        clan.alliance = *e.alliance();
        if (clan.alliance.empty()) {
            clan.clanAllianceId.clear();
        } else if (clan.clanAllianceId.empty()) {
            const Alliancer& first = clan.alliance.begin()->second;
            clan.clanAllianceId = first.clanAllianceId();
            ClanChatData joined;
            joined.set<ClanChatData::Field::id>(first.id());
            clan.removeSentAllianceRequest(joined);
        }
    }
    if (e.clanAllianceEnterTime())
        clan.clanAllianceEnterTime = *e.clanAllianceEnterTime();
    if (e.hideClanInfo())
        clan.hideClanInfo = *e.hideClanInfo();
    if (e.exchangeRate())
        clan.exchangeRate = *e.exchangeRate();
    if (e.moneyExchange())
        clan.moneyExchange = *e.moneyExchange();
    EventParams params;
    params["userInfo"] = false;
    params["leaderVoteStarted"] = clan.leaderVoteStarted;
    queue(Evt::ClanInfo, std::move(params));
}

// The member of the player's clan, else of the allied clan of clanId, gets
// the change; false when neither has the nick.
bool changeMember(ClanVO& clan, const std::string& nick, int32_t clanId, const std::function<void(BaseUser&)>& change)
{
    if (BaseUser* member = clan.findMember(nick)) {
        change(*member);
        return true;
    }
    return clan.updateAllianceMember(nick, clanId, change);
}

const BaseUser* lookUpMember(const ClanVO& clan, const std::string& nick, int32_t clanId)
{
    if (const BaseUser* member = clan.findMember(nick))
        return member;
    return clan.findAllianceMember(nick, clanId);
}

void applyMemberUpdated(ClanVO& clan, const ClanMemberUpdatedEvent& e)
{
    changeMember(clan, e.nick(), e.clanId(), [&](BaseUser& member) {
        if (e.areaId())
            member.set<BaseUser::Field::areaId>(*e.areaId());
        if (e.clanRoleId())
            member.set<BaseUser::Field::clanRoleId>(*e.clanRoleId());
        if (e.vote())
            member.set<BaseUser::Field::vote>(*e.vote());
        if (e.voteAuthority())
            member.set<BaseUser::Field::voteAuthority>(*e.voteAuthority());
    });
    const BaseUser* member = lookUpMember(clan, e.nick(), e.clanId());
    EventParams params;
    params.reserve(5);
    params["nick"] = e.nick();
    params["clanId"] = e.clanId();
    params["areaId"] = member ? member->areaId() : 0;
    params["clanRoleId"] = member ? member->clanRoleId() : std::string();
    params["voteAuthority"] = member ? member->voteAuthority() : 0;
    queue(Evt::ClanMemberUpdated, std::move(params));
}

void applyWarStarted(ClanVO& clan, const ClanWarStarted& e)
{
    if (e.getAlliancer() == 0) {
        OppClanType opponent = e.getOppClan();
        opponent.setIsActive(true);
        clan.inWar = opponent;
        clan.inWarFlag = 1;
        clan.clanWarFinishTime = e.getClanWarFinishTime();
    }
    clan.setAlliance(e.getAlliance());
    queue(Evt::ClanWarStarted);
}

void applyWarFinished(ClanVO& clan, const ClanWarFinished& e)
{
    if (e.getAlliancer() != 0) {
        clan.clearAllianceWar(e.getAlliancer());
    } else {
        clan.inWar.clear();
        clan.inWarFlag = 0;
        clan.clanWarStartTime = 0.0;
        clan.clanWarWanted = 0.0;
    }
    queue(Evt::ClanWarFinished);
}

void applyWarScore(ClanVO& clan, const ClanWarScoreUpdated& e)
{
    for (const auto& entry : e.getScore()) {
        if (entry.first == clan.id)
            clan.score = entry.second;
        else if (clan.inWar.getId() != 0 && entry.first == clan.inWar.getId())
            clan.inWar.setScore(entry.second);
    }
    queue(Evt::ClanWarScoreUpdated);
}

// The clan reputation of the attribute: the first, by id, whose "attr" it
// is; null when none.
const Reputation* clanReputationOf(const std::string& attr)
{
    for (const auto& entry : World::instance().getReputations()) {
        if (entry.second.isClanReputation() && entry.second.attr() == attr)
            return &entry.second;
    }
    return nullptr;
}

void applyAddAttr(ClanVO& clan, const ClanInstanceAddAttr& e)
{
    for (const auto& entry : e.getAttributes()) {
        const double amount = double(entry.second);
        double& total = clan.instanceAttrs[entry.first];
        total += amount;
        const Reputation* reputation = clanReputationOf(entry.first);
        if (!reputation)
            continue;
        // Ascending by the value that reaches them, equal values by id.
        const auto& ranks = World::instance().getReputationRanks().ranksOf(reputation->id());
        if (ranks.empty())
            continue;
        const int32_t reached = saturatedInt(total);
        if (reached < ranks.front().attrValue())
            continue;
        const ReputationRank* taken = nullptr;
        for (const ReputationRank& rank : ranks) {
            if (rank.attrValue() == reached) {
                taken = &rank;
                break;
            }
        }
        if (!taken) {
            for (const ReputationRank& rank : ranks) {
                if (rank.attrValue() < reached)
                    taken = &rank;
            }
        }
        if (taken && double(reached) - amount < double(taken->attrValue())) {
            EventParams params;
            params["repRankId"] = taken->id();
            queue(Evt::ReputationRankReached, std::move(params));
        }
    }
    queue(Evt::ClanAttrsChanged);
}

void applyAllianceRequest(const UserVO& user, ClanVO& clan, const ClanAllianceRequestEvent& e)
{
    if (clan.id == e.from().id()) {
        clan.addSentAllianceRequest(e.to());
    } else {
        clan.addReceivedAllianceRequest(e.from());
        ClanUpdates::showAllianceRequest(user, e.from());
    }
    EventParams params;
    params["to"] = e.to();
    params["from"] = e.from();
    queue(Evt::ClanAllianceRequest, std::move(params));
}

void applyAllianceRequestDeclined(ClanVO& clan, const ClanAllianceRequestDeclinedEvent& e)
{
    if (clan.id == e.to().id())
        clan.removeSentAllianceRequest(e.from());
    else
        clan.removeReceivedAllianceRequest(e.to());
    EventParams params;
    params["to"] = e.to();
    params["from"] = e.from();
    queue(Evt::ClanAllianceRequestDeclined, std::move(params));
}

void applyLeaderVoteResult(ClanVO& clan, const ClanLeaderVoteResult& e)
{
    clan.leader = e.newLeader();
    if (BaseUser* old = clan.findMember(e.oldLeader().nick())) {
        *old = e.oldLeader();
        old->set<BaseUser::Field::leader>(false);
    }
    if (BaseUser* chosen = clan.findMember(e.newLeader().nick())) {
        *chosen = e.newLeader();
        chosen->set<BaseUser::Field::leader>(true);
    }
    clan.clearLeaderVotes();
    clan.leaderVoteStarted = false;
    queue(Evt::ClanLeaderVoteResult);
}

void applyTracking(UserVO& user, const UserTracking& tracking)
{
    for (UserTracking& entry : user.userTracking) {
        if (entry.target().nick() == tracking.target().nick()) {
            entry = tracking;
            EventParams params;
            params["user"] = tracking;
            queue(Evt::UserTrackingUpdated, std::move(params));
            return;
        }
    }
    user.userTracking.push_back(tracking);
    EventParams params;
    params["user"] = tracking;
    queue(Evt::UserTrackingUpdated, std::move(params));
}

void finishTracking(UserVO& user, const std::string& nick)
{
    for (auto it = user.userTracking.begin(); it != user.userTracking.end(); ++it) {
        if (it->target().nick() == nick) {
            user.userTracking.erase(it);
            break;
        }
    }
    EventParams params;
    params["nick"] = nick;
    queue(Evt::UserTrackingFinished, std::move(params));
}

// Clan war, Sidians and lighthouse points belong to the clan's map.
bool isClanAreaPoint(const UserFarmPointVO& point)
{
    const FarmPoint* tpl = point.getTemplate();
    return tpl && (isClanWarFarmPoint(*tpl) || isSidiansFarmPoint(*tpl) || isLighthouseFarmPoint(*tpl));
}

void applyAreaFarmPoints(UserVO& user, const AreaFarmPointsInfoEvent& e)
{
    user.areaFarmPoints.clear();
    for (const auto& entry : e.farmPoints()) {
        auto point = std::make_shared<UserFarmPointVO>(entry.second, entry.first);
        if (isClanAreaPoint(*point)) {
            auto& clanPoints = user.clan.areaFarmPoints;
            const auto kept = clanPoints.find(entry.first);
            if (kept != clanPoints.end() && kept->second)
                kept->second->update(entry.second);
            else
                clanPoints[entry.first] = point;
        } else {
            user.areaFarmPoints.emplace(entry.first, point);
        }
    }
}

void applyTradeInfo(UserVO& user, const TradeInfoEvent& e)
{
    user.tradeOpen = true;
    EventParams params;
    params.reserve(5);
    params["money"] = e.money();
    params["note"] = e.note();
    params["ready"] = e.ready();
    params["confirm"] = e.confirm();
    params["opp"] = e.opp();
    queue(Evt::TradeInfo, std::move(params));
}

} // namespace clanupdates_detail

namespace ClanUpdates {

void apply(UserVO& user, const std::shared_ptr<BaseEvent>& event)
{
    using namespace clanupdates_detail;
    if (!event)
        return;
    const BaseEvent* raw = event.get();
    ClanVO& clan = user.clan;
    switch (static_cast<ServerEventCode>(event->code)) {
    case ServerEventCode::ClanInfo:
        if (const auto* e = dynamic_cast<const ClanInfoEvent*>(raw))
            applyClanInfo(clan, *e);
        break;
    case ServerEventCode::ClanDissolve:
        if (dynamic_cast<const ClanDissolveEvent*>(raw)) {
            user.clearClan();
            queue(Evt::ClanCleared);
        }
        break;
    case ServerEventCode::ClanRequest:
        if (const auto* e = dynamic_cast<const ClanRequestEvent*>(raw))
            showClanInvitation(user, e->leader());
        break;
    case ServerEventCode::ClanRoleInfo:
        if (const auto* e = dynamic_cast<const ClanRoleInfoEvent*>(raw)) {
            ClanRole role;
            role.set<ClanRole::Field::id>(e->id());
            role.set<ClanRole::Field::title>(e->title());
            role.set<ClanRole::Field::permissions>(e->permissions());
            clan.setRole(std::move(role));
            EventParams params;
            params.reserve(3);
            params["id"] = e->id();
            params["title"] = e->title();
            params["permissions"] = e->permissions();
            queue(Evt::ClanRoleInfo, std::move(params));
        }
        break;
    case ServerEventCode::ClanRoleRemoved:
        if (const auto* e = dynamic_cast<const ClanRoleRemovedEvent*>(raw)) {
            clan.removeRole(e->id());
            EventParams params;
            params["id"] = e->id();
            queue(Evt::ClanRoleRemoved, std::move(params));
        }
        break;
    case ServerEventCode::ClanMemberInfo:
        if (const auto* e = dynamic_cast<const ClanMemberInfoEvent*>(raw)) {
            const BaseUser& record = e->getRecord();
            if (BaseUser* member = clan.findMember(record.nick()))
                *member = record;
            else
                clan.addMember(record);
            clan.removeJoinRequest(record.nick());
            EventParams params;
            params["user"] = record;
            queue(Evt::ClanMemberInfo, std::move(params));
        }
        break;
    case ServerEventCode::ClanMemberRemoved:
        if (const auto* e = dynamic_cast<const ClanMemberRemovedEvent*>(raw)) {
            if (e->getNick() == user.nick) {
                user.clearClan();
                queue(Evt::ClanCleared);
            } else if (clan.removeMember(e->getNick())) {
                EventParams params;
                params["nick"] = e->getNick();
                queue(Evt::ClanMemberRemoved, std::move(params));
            }
        }
        break;
    case ServerEventCode::ClanMemberOnline:
        if (const auto* e = dynamic_cast<const ClanMemberOnlineEvent*>(raw)) {
            const int32_t areaId = e->getAreaId();
            changeMember(clan, e->getNick(), e->getClanId(), [&](BaseUser& member) {
                member.set<BaseUser::Field::online>(true);
                member.set<BaseUser::Field::areaId>(areaId);
            });
            EventParams params;
            params.reserve(3);
            params["nick"] = e->getNick();
            params["clanId"] = e->getClanId();
            params["areaId"] = areaId;
            queue(Evt::ClanMemberOnline, std::move(params));
        }
        break;
    case ServerEventCode::ClanMemberOffline:
        if (const auto* e = dynamic_cast<const ClanMemberOfflineEvent*>(raw)) {
            changeMember(clan, e->getNick(), e->getClanId(),
                         [](BaseUser& member) { member.set<BaseUser::Field::online>(false); });
            EventParams params;
            params["nick"] = e->getNick();
            params["clanId"] = e->getClanId();
            queue(Evt::ClanMemberOffline, std::move(params));
        }
        break;
    case ServerEventCode::ClanMemberUpdated:
        if (const auto* e = dynamic_cast<const ClanMemberUpdatedEvent*>(raw))
            applyMemberUpdated(clan, *e);
        break;
    case ServerEventCode::ClanItemInfo:
        if (auto e = std::dynamic_pointer_cast<ClanItemInfoEvent>(event)) {
            clan.applyChestItemInfo(e);
            queue(Evt::ClanItemInfo);
        }
        break;
    case ServerEventCode::ClanItemDrop:
        if (const auto* e = dynamic_cast<const ClanItemDropEvent*>(raw)) {
            clan.removeChestItem(e->id());
            queue(Evt::ClanItemDropped);
        }
        break;
    case ServerEventCode::ClanWarDeclared:
        if (const auto* e = dynamic_cast<const ClanWarDeclared*>(raw)) {
            clan.clanWarStartTime = e->getClanWarStartTime();
            clan.clanWarWanted = 0.0;
            queue(Evt::ClanWarDeclared);
        }
        break;
    case ServerEventCode::ClanWarStarted:
        if (const auto* e = dynamic_cast<const ClanWarStarted*>(raw))
            applyWarStarted(clan, *e);
        break;
    case ServerEventCode::ClanWarFinished:
        if (const auto* e = dynamic_cast<const ClanWarFinished*>(raw))
            applyWarFinished(clan, *e);
        break;
    case ServerEventCode::ClanWarScoreUpdated:
        if (const auto* e = dynamic_cast<const ClanWarScoreUpdated*>(raw))
            applyWarScore(clan, *e);
        break;
    case ServerEventCode::ClanInstanceAddAttr:
        if (const auto* e = dynamic_cast<const ClanInstanceAddAttr*>(raw))
            applyAddAttr(clan, *e);
        break;
    case ServerEventCode::ClanLeaderVoteStarted:
        if (const auto* e = dynamic_cast<const ClanLeaderVoteStarted*>(raw)) {
            clan.leaderVoteStarted = e->leaderVoteStarted();
            clan.leaderVoteStartTime = e->leaderVoteStartTime();
            queue(Evt::ClanLeaderVoteStarted);
        }
        break;
    case ServerEventCode::ClanAllianceRequest:
        if (const auto* e = dynamic_cast<const ClanAllianceRequestEvent*>(raw))
            applyAllianceRequest(user, clan, *e);
        break;
    case ServerEventCode::ClanAllianceRequestDeclined:
        if (const auto* e = dynamic_cast<const ClanAllianceRequestDeclinedEvent*>(raw))
            applyAllianceRequestDeclined(clan, *e);
        break;
    case ServerEventCode::ClanExaction:
        if (const auto* e = dynamic_cast<const ClanExactionEvent*>(raw)) {
            clan.addJoinRequest(e->getRecord());
            EventParams params;
            params["exactionUser"] = e->getRecord();
            queue(Evt::ClanExaction, std::move(params));
        }
        break;
    case ServerEventCode::ClanExactionDeclined:
        if (const auto* e = dynamic_cast<const ClanExactionDeclinedEvent*>(raw)) {
            clan.removeJoinRequest(e->getRecord().nick());
            EventParams params;
            params["exactionUser"] = e->getRecord();
            queue(Evt::ClanExactionDeclined, std::move(params));
        }
        break;
    case ServerEventCode::ClanLeaderVoteResult:
        if (const auto* e = dynamic_cast<const ClanLeaderVoteResult*>(raw))
            applyLeaderVoteResult(clan, *e);
        break;
    case ServerEventCode::TradeInfo:
        if (const auto* e = dynamic_cast<const TradeInfoEvent*>(raw))
            applyTradeInfo(user, *e);
        break;
    case ServerEventCode::TradeOppItemInfo:
        if (const auto* e = dynamic_cast<const TradeOppItemInfoEvent*>(raw)) {
            EventParams params;
            params["item"] = e->item();
            queue(Evt::TradeOppItemInfo, std::move(params));
        }
        break;
    case ServerEventCode::TradeOppItemDrop:
        if (const auto* e = dynamic_cast<const TradeOppItemDropEvent*>(raw)) {
            EventParams params;
            params["itemId"] = e->id();
            queue(Evt::TradeOppItemDropped, std::move(params));
        }
        break;
    case ServerEventCode::TradeOppMoney:
        if (const auto* e = dynamic_cast<const TradeOppMoneyEvent*>(raw)) {
            EventParams params;
            params["amount"] = e->amount();
            queue(Evt::TradeOppMoney, std::move(params));
        }
        break;
    case ServerEventCode::TradeOppNote:
        if (const auto* e = dynamic_cast<const TradeOppNoteEvent*>(raw)) {
            EventParams params;
            params["text"] = e->text();
            queue(Evt::TradeOppNote, std::move(params));
        }
        break;
    case ServerEventCode::TradeOppConfirm:
        if (dynamic_cast<const TradeOppConfirmEvent*>(raw))
            queue(Evt::TradeOppConfirmed);
        break;
    case ServerEventCode::TradeOppCancel:
        if (dynamic_cast<const TradeOppCancelEvent*>(raw))
            queue(Evt::TradeOppCancelled);
        break;
    case ServerEventCode::TradeClose:
        if (dynamic_cast<const TradeCloseEvent*>(raw)) {
            user.tradeOpen = false;
            queue(Evt::TradeClosed);
        }
        break;
    case ServerEventCode::UserTrackingUpdated:
        if (const auto* e = dynamic_cast<const UserTrackingUpdatedEvent*>(raw))
            applyTracking(user, e->tracking());
        break;
    case ServerEventCode::UserTrackingFinished:
        if (const auto* e = dynamic_cast<const UserTrackingFinishedEvent*>(raw))
            finishTracking(user, e->nick());
        break;
    case ServerEventCode::AreaFarmPointsInfo:
        if (const auto* e = dynamic_cast<const AreaFarmPointsInfoEvent*>(raw))
            applyAreaFarmPoints(user, *e);
        break;
    default:
        break;
    }
}

void showClanInvitation(const UserVO& user, const BaseUser& inviter)
{
    auto leader = std::make_shared<BaseUser>(inviter);
    leader->set<BaseUser::Field::leader>(true);
    if (user.ignoreList.count(leader->nick()) != 0)
        return;
    const int32_t clanId = leader->clan().id();
    NotificationRequests::remove("clanRequest", clanId);
    const double joinCost = World::instance().getClanSettings().joinCost();
    const int64_t copper = std::isfinite(joinCost) && std::fabs(joinCost) < 9.0e18 ? int64_t(joinCost) : 0;
    NotificationRequests::Tile tile;
    tile.kind = "clanRequest";
    tile.key = clanId;
    tile.icon = "static/data/gui/icons/notification/i_guildInvite.png";
    tile.player = leader;
    tile.texts.push_back({localizeText("приглашает в клан") + " " + escapeMarkup(leader->clan().title()) + "\n" +
                              localizeText("Налог") + ": {MONEY " + std::to_string(copper) + "}",
                          "standart", "static/data/font/normal.fnt"});
    tile.actions.push_back(
        {localizeText("Согласиться"), [clanId] { clanupdates_detail::sendClanCommand("acceptClanRequest", clanId); }});
    tile.onClose = [clanId] { clanupdates_detail::sendClanCommand("declineClanRequest", clanId); };
    NotificationRequests::add(tile);
}

void showAllianceRequest(const UserVO& user, const ClanChatData& from)
{
    const int32_t clanId = from.id();
    NotificationRequests::Tile tile;
    tile.kind = "clanAlliance";
    tile.key = clanId;
    tile.icon = "static/data/gui/icons/notification/i_guildInvite.png";
    tile.closeAfter = 180.0;
    tile.texts.push_back({safeFormat(localizeText("Клан \"%s\" приглашает Ваш клан \"%s\" вступить в альянс"),
                                     escapeMarkup(from.title()), escapeMarkup(user.clan.title)),
                          "standart", "static/data/font/normal_bold.fnt"});
    tile.actions.push_back({localizeText("Согласиться"), [clanId] {
                                clanupdates_detail::sendClanCommand("acceptClanAllianceRequest", clanId);
                            }});
    tile.actions.push_back({localizeText("Отклонить"), [clanId] { sendDeclineClanAllianceRequest(clanId); }});
    tile.onClose = [clanId] { sendDeclineClanAllianceRequest(clanId); };
    NotificationRequests::add(tile);
}

} // namespace ClanUpdates
