#include "features/chatusers/GUIChatUsersList.h"

#include "core/Model.h"
#include "data/BaseUser.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <algorithm>

GUIChatUsersListPtr GUIChatUsersList::create(int32_t kind)
{
    auto list = std::make_shared<GUIChatUsersList>(kind);
    list->init_construct();
    // The party and raid lists follow the player's group.
    if (kind == ChatUsersRequests::PartyList)
        Model::instance()->addListener(Evt::PartyChanged, list.get());
    else if (kind == ChatUsersRequests::RaidList)
        Model::instance()->addListener(Evt::RaidChanged, list.get());
    return list;
}

GUIChatUsersList::GUIChatUsersList(int32_t kind)
    : kind_(kind)
{
}

GUIChatUsersList::~GUIChatUsersList() = default;

void GUIChatUsersList::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::PartyChanged && kind_ == ChatUsersRequests::PartyList) {
        updatePartyList(*this);
        return;
    }
    if (code == Evt::RaidChanged && kind_ == ChatUsersRequests::RaidList) {
        updateRaidList(*this);
        return;
    }
    GUIFrame::onEvent(code, sender, params);
}

void GUIChatUsersList::addNick(const std::string& nick)
{
    if (nicks_.size() >= MaxRows || std::find(nicks_.begin(), nicks_.end(), nick) != nicks_.end())
        return;
    nicks_.push_back(nick);
}

void GUIChatUsersList::applyFilter() { ++filterApplications_; }

void GUIChatUsersList::fillClanList(int32_t areaId)
{
    areaFilter_ = areaId;
    nicks_.clear();
    const ClanVO& clan = World::instance().getUser().getClanVO();
    for (const BaseUser& member : clan.getMembers())
        if (areaId == 0 || member.areaId() == areaId)
            addNick(member.nick());
}

void GUIChatUsersList::updateFriendsList(GUIChatUsersList& list)
{
    list.nicks_.clear();
    for (const BaseUser& user : World::instance().getUser().friends)
        list.addNick(user.nick());
}

void GUIChatUsersList::updateRaidList(GUIChatUsersList& list)
{
    const UserVO& user = World::instance().getUser();
    list.nicks_.clear();
    for (const BaseUser& member : user.raid.members)
        list.addNick(member.nick());
    EventParams params;
    params["raid"] = !user.raid.getId().empty();
    Model::instance()->queueEvent(Evt::ChatChannelsChanged, std::move(params));
}

void GUIChatUsersList::updatePartyList(GUIChatUsersList& list)
{
    const UserVO& user = World::instance().getUser();
    list.nicks_.clear();
    for (const BaseUser& member : user.party.getMembers())
        list.addNick(member.nick());
    EventParams params;
    params["party"] = !user.party.getId().empty();
    Model::instance()->queueEvent(Evt::ChatChannelsChanged, std::move(params));
}

void GUIChatUsersList::clearRows() { nicks_.clear(); }

void GUIChatUsersList::addRow(const BaseUser& user) { addNick(user.nick()); }

void GUIChatUsersList::refresh()
{
    if (kind_ == ChatUsersRequests::FriendsList)
        updateFriendsList(*this);
    else if (kind_ == ChatUsersRequests::RaidList)
        updateRaidList(*this);
    else if (kind_ == ChatUsersRequests::PartyList)
        updatePartyList(*this);
}

void GUIChatUsersList::removeRow(const std::string& nick)
{
    nicks_.erase(std::remove(nicks_.begin(), nicks_.end(), nick), nicks_.end());
}

void GUIChatUsersList::setUserOnline(const std::string& nick, bool online)
{
    (void)nick;
    (void)online;
}

void GUIChatUsersList::setLeader(const std::string& nick) { (void)nick; }
