#include "features/chatusers/UserMenuItems.h"

#include "data/BaseUser.h"
#include "data/ClanSettings.h"
#include "data/Curse.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/PartySettings.h"
#include "data/PartyTpl.h"
#include "data/Settings.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "player/UserVO.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace user_menu_items_detail {

// The kinds of curse item the bag holds: plain curses and machinoids.
struct CurseItems {
    bool curse = false;
    bool machinoid = false;
};

CurseItems findCurseItems(const UserVO& user)
{
    World& world = World::instance();
    std::set<int32_t> curseTpls;
    for (const auto& curse : world.getCurses())
        curseTpls.insert(curse.second.itemTplId());
    CurseItems found;
    for (const auto& entry : user.bag.getItems()) {
        const ItemData& item = entry.second;
        if (curseTpls.count(item.getItemTplId()) == 0)
            continue;
        const ItemTpl* tpl = item.getTpl();
        if (tpl && user.isMechanoidKind(tpl->kindId()))
            found.machinoid = true;
        else if (tpl)
            found.curse = true;
    }
    return found;
}

bool holdsNick(const std::vector<BaseUser>& users, const std::string& nick)
{
    return std::any_of(users.begin(), users.end(), [&nick](const BaseUser& u) { return u.nick() == nick; });
}

} // namespace user_menu_items_detail

UserMenuItems buildUserMenuItems(const BaseUser& target)
{
    namespace d = user_menu_items_detail;
    World& world = World::instance();
    const UserVO& user = world.getUser();
    const FightModel& fight = FightModel::instance();

    const bool self = target.nick() == user.nick;
    const bool inParty = user.isPartyMember(target);
    const bool inClan = user.isClanMember(target);
    const bool isFriend = d::holdsNick(user.friends, target.nick());
    const bool ignored = user.ignoreList.count(target.nick()) != 0;
    const bool hidden = user.isInterfaceHiddenForBattleground();
    const bool invisible = user.invis;
    const bool open = !hidden && !self;
    const bool inFight = fight.isInFight() && !fight.isFinished();
    const std::string& partyId = user.party.getId();
    const std::string& raidId = user.raid.getId();
    const int32_t clanId = user.getClanId();
    const int32_t targetClanId = target.clan().id();
    const auto& partyTpls = world.getPartyTpls();
    const auto partyTpl = partyTpls.find(user.party.getTplId());
    const bool hasPartyTpl = !partyId.empty() && partyTpl != partyTpls.end();
    const bool manualParty = hasPartyTpl && partyTpl->second.manualMode();

    UserMenuItems items;
    auto add = [&items](UserMenuAction action) { items[static_cast<int32_t>(action)] = makeUserMenuItem(action); };

    const AccessType& access = user.access;
    if (!invisible && !self) {
        if (access.gameModerator() || access.gameSuperModerator())
            add(UserMenuAction::Gag);
        if (access.guard() || access.superGuard())
            add(UserMenuAction::Prison);
        if (access.gameSuperModerator() && target.gag().period() > 0)
            add(UserMenuAction::Ungag);
    }
    if (!hidden)
        add(UserMenuAction::Info);
    if (open) {
        add(UserMenuAction::Compare);
        add(UserMenuAction::Write);
        add(UserMenuAction::WritePrivate);
    }
    if (!self && !user.tradeOpen && !inFight && target.online() && !hidden && !invisible)
        add(UserMenuAction::Trade);
    if (open && isFriend)
        add(UserMenuAction::RemoveFriend);
    if (open && !isFriend && static_cast<int64_t>(user.friends.size()) < world.getSettings().friendListMaxSize())
        add(UserMenuAction::AddFriend);
    if (open)
        add(ignored ? UserMenuAction::Unignore : UserMenuAction::Ignore);
    if (targetClanId != 0 && !hidden)
        add(UserMenuAction::ClanInfo);
    if (open)
        add(UserMenuAction::Gift);
    if (open && targetClanId != 0)
        add(UserMenuAction::ClanGift);

    const d::CurseItems curses = d::findCurseItems(user);
    if (curses.curse && !self && !inFight && target.fightId().empty() && !inClan && !inParty)
        add(UserMenuAction::Curse);
    if (curses.machinoid && !self && !inFight && !inClan && !inParty && !hidden)
        add(UserMenuAction::SetMachinoidOn);
    if (target.buffs() && !hidden && !self) {
        const auto& buffs = *target.buffs();
        if (std::any_of(buffs.begin(), buffs.end(), [](const auto& b) { return b.second.injuryId() != 0; }))
            add(UserMenuAction::Heal);
    }

    // Raids.
    if (self && !hidden) {
        if (raidId.empty()) {
            if (!user.hasNoPartyBuff())
                add(UserMenuAction::CreateRaid);
        } else if (user.isRaidLeader()) {
            add(UserMenuAction::DisbandRaid);
            if (user.raid.members.size() >= 2)
                add(UserMenuAction::LeaveRaid);
        } else {
            add(UserMenuAction::LeaveRaid);
        }
    }
    if (!self && !hidden && !raidId.empty() && user.isRaidLeader()) {
        if (d::holdsNick(user.raid.members, target.nick())) {
            add(UserMenuAction::KickFromRaid);
            add(UserMenuAction::GiveRaidLeadership);
        } else if (target.raidId().empty()) {
            add(UserMenuAction::InviteToRaid);
        }
    }

    // Parties.
    const int32_t partyMinLevel = world.getPartySettings().minLevel();
    if (self && !hidden && !invisible) {
        if (partyId.empty()) {
            if (user.getLevel() >= partyMinLevel)
                add(UserMenuAction::CreateParty);
        } else if (manualParty) {
            if (user.isPartyLeader()) {
                add(UserMenuAction::DisbandParty);
                if (user.party.getMembers().size() >= 2)
                    add(UserMenuAction::LeaveParty);
            } else {
                add(UserMenuAction::LeaveParty);
            }
        }
    }
    if (!self && !hidden && !invisible && !partyId.empty() && user.isPartyLeader() && manualParty) {
        if (inParty) {
            add(UserMenuAction::KickFromParty);
            add(UserMenuAction::GivePartyLeadership);
        } else {
            const auto& tpl = partyTpl->second;
            const int64_t levelDiff =
                std::llabs(static_cast<int64_t>(user.getLevel()) - static_cast<int64_t>(target.level()));
            if (target.level() >= partyMinLevel &&
                static_cast<int64_t>(user.party.getMembers().size()) < tpl.maxUserCnt() &&
                !(tpl.useLevelDiff() && levelDiff > tpl.maxLevelDiff()))
                add(UserMenuAction::InviteToParty);
        }
    }

    if (!self && (user.isClanLeader() || user.hasClanPermission("accept")) && clanId != 0 && !invisible &&
        !hidden && !inClan && user.getKind() == target.kind() && targetClanId == 0 &&
        target.level() >= world.getClanSettings().minLevel())
        add(UserMenuAction::InviteToClan);
    return items;
}
