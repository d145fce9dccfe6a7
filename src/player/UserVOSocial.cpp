// The social lists of the player model: friends, raid, party and the mentors
// group, as their server events change them.

#include "player/UserVO.h"

#include "app/Locale.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/FriendListEvent.h"
#include "data/NickEvents.h"
#include "data/PartyDropModeChangedEvent.h"
#include "data/PartyItemDropEvent.h"
#include "data/PartyMemberInfoEvent.h"
#include "data/RaidInfoEvent.h"
#include "data/RaidMemberInfoEvent.h"
#include "data/RecordEvents.h"
#include "player/ChatUsersRequests.h"
#include "player/SocialRequestTiles.h"
#include "protocol/GroupEvents.h"
#include "protocol/PlainEvents.h"

#include <algorithm>

namespace uservosocial_detail {

using Members = std::vector<BaseUser>;

Members::iterator findByNick(Members& list, const std::string& nick)
{
    return std::find_if(list.begin(), list.end(), [&](const BaseUser& u) { return u.nick() == nick; });
}

// Replaces the first member of the record's nick, or appends the record;
// the stored member.
BaseUser& upsert(Members& list, BaseUser&& user)
{
    const auto same = findByNick(list, user.nick());
    if (same != list.end()) {
        *same = std::move(user);
        return *same;
    }
    list.push_back(std::move(user));
    return list.back();
}

bool eraseByNick(Members& list, const std::string& nick)
{
    const auto it = findByNick(list, nick);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

// A member record from a member event: every field the event speaks of is
// set, to its empty value when the event lacks it.
BaseUser memberRecord(bool leader, bool mentor, int32_t level, int32_t kind, int32_t rank, int32_t rank2,
                      const std::string& nick, const BaseUser::Gag& gag, const BaseUser::Clan& clan, bool injured,
                      bool online, const std::string& chatColor, int32_t punishmentMask)
{
    BaseUser u;
    u.set<BaseUser::Field::leader>(leader);
    u.set<BaseUser::Field::mentor>(mentor);
    u.set<BaseUser::Field::level>(level);
    u.set<BaseUser::Field::kind>(kind);
    u.set<BaseUser::Field::rank>(rank);
    u.set<BaseUser::Field::rank2>(rank2);
    u.set<BaseUser::Field::nick>(nick);
    u.set<BaseUser::Field::gag>(gag);
    u.set<BaseUser::Field::clan>(clan);
    u.set<BaseUser::Field::injured>(injured);
    u.set<BaseUser::Field::online>(online);
    u.set<BaseUser::Field::chatColor>(chatColor);
    u.set<BaseUser::Field::punishmentMask>(punishmentMask);
    return u;
}

BaseUser memberRecord(const MemberInfoEvent& e)
{
    return memberRecord(e.getLeader(), e.getMentor(), e.getLevel(), e.getKind(), e.getRank(), e.getRank2(),
                        e.getNick(), e.getGag(), e.getClan(), e.getInjured(), e.getOnline(), e.getChatColor(),
                        e.getPunishmentMask());
}

ChatUsersRequests::List* list(int kind) { return ChatUsersRequests::getChatUsersList(kind); }

// The first member of the nick goes online or offline; its list is told.
void setOnline(Members& members, int kind, const std::string& nick, bool online)
{
    const auto it = findByNick(members, nick);
    if (it == members.end())
        return;
    it->set<BaseUser::Field::online>(online);
    if (ChatUsersRequests::List* l = list(kind))
        l->setUserOnline(nick, online);
}

// The nick leads, every other member not; the list moves its mark.
void setLeader(Members& members, int kind, const std::string& nick)
{
    for (BaseUser& member : members) {
        const bool leads = member.nick() == nick;
        if (member.leader() != leads)
            member.set<BaseUser::Field::leader>(leads);
        if (!leads)
            continue;
        if (ChatUsersRequests::List* l = list(kind)) {
            l->setLeader(nick);
            l->updateButtonsFrame();
        }
    }
}

// A member who came or changed: his row is added or updated.
void showMember(int kind, const BaseUser& user)
{
    if (ChatUsersRequests::List* l = list(kind)) {
        l->addRow(user);
        l->updateButtonsFrame();
    }
}

void removeRow(int kind, const std::string& nick)
{
    if (ChatUsersRequests::List* l = list(kind))
        l->removeRow(nick);
}

void refresh(int kind)
{
    if (ChatUsersRequests::List* l = list(kind))
        l->refresh();
}

void queueMentorsUpdated(const char* type, const std::string* nick)
{
    EventParams params;
    params["type"] = std::string(type);
    if (nick)
        params["nick"] = *nick;
    Model::instance()->queueEvent(Evt::MentorsUpdated, std::move(params));
}

} // namespace uservosocial_detail

void UserVO::applySocialListEvent(const BaseEvent& event)
{
    using namespace uservosocial_detail;
    using ChatUsersRequests::FriendsList;
    using ChatUsersRequests::PartyList;
    using ChatUsersRequests::RaidList;
    Model* model = Model::instance();
    const BaseEvent* raw = &event;
    switch (static_cast<ServerEventCode>(event.code)) {
    // Friends.
    case ServerEventCode::FriendRequest:
        if (const auto* e = dynamic_cast<const FriendRequest*>(raw))
            SocialRequestTiles::showFriendRequest(e->getRecord(), ignoreList);
        break;
    case ServerEventCode::FriendList:
        if (const auto* e = dynamic_cast<const FriendListEvent*>(raw)) {
            friends.clear();
            for (const auto& entry : e->friends)
                friends.push_back(entry.second);
            refresh(FriendsList);
        }
        break;
    case ServerEventCode::FriendInfo:
        if (const auto* e = dynamic_cast<const FriendInfoEvent*>(raw))
            addFriend(e->getRecord());
        break;
    case ServerEventCode::FriendRemoved:
        if (const auto* e = dynamic_cast<const FriendRemovedEvent*>(raw)) {
            if (eraseByNick(friends, e->getNick()))
                removeRow(FriendsList, e->getNick());
        }
        break;
    case ServerEventCode::FriendOnline:
    case ServerEventCode::FriendOffline:
        if (const auto* e = dynamic_cast<const FriendOnlineEvent*>(raw))
            setOnline(friends, FriendsList, e->getNick(), true);
        else if (const auto* off = dynamic_cast<const FriendOfflineEvent*>(raw))
            setOnline(friends, FriendsList, off->getNick(), false);
        break;

    // Raid.
    case ServerEventCode::RaidRequest:
        if (const auto* e = dynamic_cast<const RaidRequestEvent*>(raw))
            SocialRequestTiles::showRaidRequest(*e, ignoreList);
        break;
    case ServerEventCode::RaidInfo:
        if (const auto* e = dynamic_cast<const RaidInfoEvent*>(raw)) {
            raid.id = e->getId();
            raid.members.clear();
            for (const auto& entry : e->getMembers())
                raid.members.push_back(entry.second);
            refresh(RaidList);
        }
        break;
    case ServerEventCode::RaidMemberInfo:
        if (const auto* e = dynamic_cast<const RaidMemberInfoEvent*>(raw)) {
            showMember(RaidList, upsert(raid.members, memberRecord(*e)));
        }
        break;
    case ServerEventCode::RaidMemberRemoved:
        if (const auto* e = dynamic_cast<const RaidMemberRemovedEvent*>(raw)) {
            if (e->getNick() == nick)
                clearRaid();
            else if (eraseByNick(raid.members, e->getNick()))
                removeRow(RaidList, e->getNick());
        }
        break;
    case ServerEventCode::RaidMemberOnline:
    case ServerEventCode::RaidMemberOffline: {
        // Every raid member of the nick, unlike the other lists.
        const auto* on = dynamic_cast<const RaidMemberOnlineEvent*>(raw);
        const auto* off = dynamic_cast<const RaidMemberOfflineEvent*>(raw);
        if (!on && !off)
            break;
        const std::string& who = on ? on->getNick() : off->getNick();
        for (BaseUser& member : raid.members) {
            if (member.nick() != who)
                continue;
            member.set<BaseUser::Field::online>(on != nullptr);
            if (ChatUsersRequests::List* l = list(RaidList))
                l->setUserOnline(who, on != nullptr);
        }
        break;
    }
    case ServerEventCode::RaidDissolved:
        if (dynamic_cast<const RaidDissolvedEvent*>(raw))
            clearRaid();
        break;
    case ServerEventCode::RaidLeaderChanged:
        if (const auto* e = dynamic_cast<const RaidLeaderChangedEvent*>(raw))
            setLeader(raid.members, RaidList, e->getNick());
        break;

    // Party.
    case ServerEventCode::PartyRequest:
        if (const auto* e = dynamic_cast<const PartyRequestEvent*>(raw))
            SocialRequestTiles::showPartyRequest(*e, ignoreList);
        break;
    case ServerEventCode::PartyInfo:
        if (const auto* e = dynamic_cast<const PartyInfo*>(raw))
            applyPartyInfo(e->getRecord());
        break;
    case ServerEventCode::PartyMemberInfo:
        if (const auto* e = dynamic_cast<const PartyMemberInfoEvent*>(raw)) {
            BaseUser member = memberRecord(*e);
            member.set<BaseUser::Field::roleId>(e->getRoleId());
            showMember(PartyList, upsert(party.editMembers(), std::move(member)));
        }
        break;
    case ServerEventCode::PartyMemberRemoved:
        if (const auto* e = dynamic_cast<const PartyMemberRemovedEvent*>(raw)) {
            if (e->getNick() == nick) {
                clearParty();
            } else {
                if (eraseByNick(party.editMembers(), e->getNick()))
                    removeRow(PartyList, e->getNick());
            }
        }
        break;
    case ServerEventCode::PartyMemberOnline:
    case ServerEventCode::PartyMemberOffline: {
        const auto* on = dynamic_cast<const PartyMemberOnlineEvent*>(raw);
        const auto* off = dynamic_cast<const PartyMemberOfflineEvent*>(raw);
        if (!on && !off)
            break;
        setOnline(party.editMembers(), PartyList, on ? on->getNick() : off->getNick(), on != nullptr);
        break;
    }
    case ServerEventCode::PartyDissolved:
        if (dynamic_cast<const PartyDissolvedEvent*>(raw))
            clearParty();
        break;
    case ServerEventCode::PartyLeaderChanged:
        if (const auto* e = dynamic_cast<const PartyLeaderChangedEvent*>(raw))
            setLeader(party.editMembers(), PartyList, e->getNick());
        break;
    case ServerEventCode::PartyDropModeChanged:
        if (const auto* e = dynamic_cast<const PartyDropModeChangedEvent*>(raw)) {
            party.setDropMode(e->getDropMode());
            model->queueEvent(Evt::PartyDropModeChanged);
        }
        break;
    case ServerEventCode::PartyItemInfo:
        if (const auto* e = dynamic_cast<const PartyItemInfoEvent*>(raw)) {
            party.editItems()[e->getRecord().getId()] = e->getRecord();
            EventParams params;
            params["item"] = e->getRecord();
            model->queueEvent(Evt::PartyItemInfo, std::move(params));
        }
        break;
    case ServerEventCode::PartyItemDrop:
        if (const auto* e = dynamic_cast<const PartyItemDropEvent*>(raw)) {
            if (party.editItems().erase(e->getId()) == 0)
                break;
            EventParams params;
            params["itemId"] = e->getId();
            model->queueEvent(Evt::PartyItemDropped, std::move(params));
        }
        break;

    // Mentors group.
    case ServerEventCode::MentorsRequest:
        if (const auto* e = dynamic_cast<const MentorsRequest*>(raw))
            SocialRequestTiles::showMentorsRequest(*e, ignoreList);
        break;
    case ServerEventCode::MentorsInfo:
        if (const auto* e = dynamic_cast<const MentorsInfo*>(raw))
            setMentorsMembers(e->getRecord().members());
        break;
    case ServerEventCode::MentorsMemberInfo:
        if (const auto* e = dynamic_cast<const MentorsMemberInfo*>(raw)) {
            BaseUser member = memberRecord(e->leader(), e->mentor(), e->level(), e->kind(), e->rank(), e->rank2(),
                                           e->nick(), e->gag(), e->clan(), e->injured(), e->online(),
                                           e->chatColor(), e->punishmentMask());
            member.set<BaseUser::Field::roleId>(e->roleId());
            upsert(mentors, std::move(member));
            queueMentorsUpdated("mentorsMemberInfo", nullptr);
        }
        break;
    case ServerEventCode::MentorsMemberRemoved:
        if (const auto* e = dynamic_cast<const MentorsMemberRemoved*>(raw)) {
            if (e->nick() == nick)
                clearMentors();
            else if (eraseByNick(mentors, e->nick()))
                queueMentorsUpdated("mentorsMemberRemoved", &e->nick());
        }
        break;
    case ServerEventCode::MentorsMemberOnline:
    case ServerEventCode::MentorsMemberOffline: {
        const auto* on = dynamic_cast<const MentorsMemberOnline*>(raw);
        const auto* off = dynamic_cast<const MentorsMemberOffline*>(raw);
        if (!on && !off)
            break;
        const std::string& who = on ? on->nick() : off->nick();
        const auto member = findByNick(mentors, who);
        if (member == mentors.end())
            break;
        member->set<BaseUser::Field::online>(on != nullptr);
        queueMentorsUpdated(on ? "mentorsMemberOnline" : "mentorsMemberOffline", &who);
        if (who != nick && SocialRequestTiles::canShow())
            SocialRequestTiles::showMessage(safeFormat(
                localizeText(on ? "Хранитель %s появился online" : "Хранитель %s ушел в offline"), escapeMarkup(who)));
        break;
    }
    case ServerEventCode::MentorsLeaderChanged:
        if (const auto* e = dynamic_cast<const MentorsLeaderChanged*>(raw)) {
            const auto old = std::find_if(mentors.begin(), mentors.end(), [](const BaseUser& u) { return u.leader(); });
            if (old != mentors.end())
                old->set<BaseUser::Field::leader>(false);
            const auto leader = findByNick(mentors, e->nick());
            if (leader != mentors.end())
                leader->set<BaseUser::Field::leader>(true);
            queueMentorsUpdated("mentorsLeaderChanged", &e->nick());
            if (SocialRequestTiles::canShow())
                SocialRequestTiles::showMessage(
                    e->nick() != nick
                        ? safeFormat(localizeText("%s назначен новым лидером Хранителей"), escapeMarkup(e->nick()))
                        : localizeText("Вы назначены новым лидером Хранителей"));
        }
        break;
    case ServerEventCode::MentorsTicketAdded:
        if (const auto* e = dynamic_cast<const MentorsTicketAdded*>(raw)) {
            const int32_t ticketId = e->getRecord().id();
            mentorsTickets[ticketId] = e->getRecord().amfRecord();
            EventParams params;
            params["id"] = ticketId;
            model->queueEvent(Evt::MentorsTicketAdded, std::move(params));
        }
        break;
    case ServerEventCode::MentorsTicketClosed:
        if (const auto* e = dynamic_cast<const MentorsTicketClosed*>(raw))
            removeMentorsTicket(e->id());
        break;
    default:
        break;
    }
}
