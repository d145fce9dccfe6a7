#include "player/SocialRequestTiles.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "data/BaseUser.h"
#include "player/NotificationRequests.h"
#include "network/VeskuServer.h"
#include "protocol/GroupEvents.h"

#include <memory>

namespace socialrequesttiles_detail {

// Sends {"cmd": name} with the id under its key, when a key is named.
std::function<void()> command(const char* name, const char* key, const std::string& value)
{
    return [name, key, value] {
        core::Amf cmd = core::Amf::makeArray();
        cmd["cmd"] = name;
        if (key)
            cmd[key] = value;
        VeskuServer::instance().sendServerCommand(cmd, false);
    };
}

// The values that tell the group invitations apart.
struct GroupKind {
    const char* kind;
    const char* icon;
    const char* line;
    const char* details;
    const char* accept;
    const char* decline;
    // The key of the invitation id in the answers; null: none, and any older
    // invitation of the kind is replaced.
    const char* idKey;
};

const GroupKind partyKind{"partyRequest", "static/data/gui/icons/notification/i_groupInvite.png",
                          "приглашает в группу", "Состав группы", "acceptPartyRequest", "declinePartyRequest",
                          "partyId"};
const GroupKind raidKind{"raidRequest", "static/data/gui/icons/notification/i_raidInvite.png", "приглашает в рейд",
                         "Состав рейда", "acceptRaidRequest", "declineRaidRequest", "raidId"};
const GroupKind mentorsKind{"mentorsRequest", "static/data/gui/icons/notification/i_groupInvite.png",
                            "Предлагает вступить в группу Хранителей мудрости", "Состав группы",
                            "acceptMentorsRequest", "declineMentorsRequest", nullptr};

void showGroupRequest(const GroupKind& group, const std::string& id, const std::string& nick,
                      const AmfLongMap<BaseUser>& members, double expireTime, const AmfMap<bool>& ignoreList)
{
    if (ignoreList.count(nick))
        return;
    // The tile shows the inviter's member record; an invitation whose inviter
    // is not among the members shows nothing.
    const BaseUser* inviter = nullptr;
    for (const auto& member : members) {
        if (member.second.nick() == nick) {
            inviter = &member.second;
            break;
        }
    }
    if (!inviter)
        return;
    const std::string kind = group.kind;
    const bool byId = group.idKey != nullptr;
    NotificationRequests::removeFirst([&](const NotificationRequests::Tile& tile) {
        return tile.kind == kind && (!byId || tile.textKey == id);
    });
    NotificationRequests::Tile tile;
    tile.kind = kind;
    tile.textKey = byId ? id : std::string();
    tile.icon = group.icon;
    tile.player = std::make_shared<BaseUser>(*inviter);
    tile.members = std::make_shared<AmfLongMap<BaseUser>>(members);
    tile.closeAfter = float(expireTime);
    tile.texts.push_back({localizeText(group.line), "standart", "static/data/font/normal.fnt"});
    tile.actions.push_back({localizeText(group.details), nullptr});
    tile.actions.push_back({localizeText("Согласиться"), command(group.accept, group.idKey, id)});
    tile.onClose = command(group.decline, group.idKey, id);
    NotificationRequests::add(tile);
}

} // namespace socialrequesttiles_detail

namespace SocialRequestTiles {

void showFriendRequest(const BaseUser& sender, const AmfMap<bool>& ignoreList)
{
    using socialrequesttiles_detail::command;
    const std::string nick = sender.nick();
    if (ignoreList.count(nick))
        return;
    NotificationRequests::removeFirst([&](const NotificationRequests::Tile& tile) {
        return tile.kind == "friendRequest" && tile.textKey == nick;
    });
    NotificationRequests::Tile tile;
    tile.kind = "friendRequest";
    tile.textKey = nick;
    tile.icon = "static/data/gui/icons/notification/i_friendship.png";
    tile.player = std::make_shared<BaseUser>(sender);
    tile.texts.push_back({localizeText("предлагает дружбу"), "standart", "static/data/font/normal.fnt"});
    tile.actions.push_back({localizeText("Дружить"), command("acceptFriendRequest", "nick", nick)});
    tile.onClose = command("declineFriendRequest", "nick", nick);
    NotificationRequests::add(tile);
}

void showPartyRequest(const PartyRequestEvent& request, const AmfMap<bool>& ignoreList)
{
    socialrequesttiles_detail::showGroupRequest(socialrequesttiles_detail::partyKind, request.id(), request.nick(),
                                                request.members(), request.expireTime(), ignoreList);
}

void showRaidRequest(const RaidRequestEvent& request, const AmfMap<bool>& ignoreList)
{
    socialrequesttiles_detail::showGroupRequest(socialrequesttiles_detail::raidKind, request.id(), request.nick(),
                                                request.members(), request.expireTime(), ignoreList);
}

void showMentorsRequest(const MentorsRequest& request, const AmfMap<bool>& ignoreList)
{
    socialrequesttiles_detail::showGroupRequest(socialrequesttiles_detail::mentorsKind, std::string(),
                                                request.nick(), request.members(), request.expireTime(),
                                                ignoreList);
}

void showMessage(const std::string& text)
{
    if (!canShow())
        return;
    NotificationRequests::Tile tile;
    tile.kind = "message";
    tile.icon = "static/data/gui/icons/notification/i_alert2.png";
    tile.texts.push_back({text, "standart", "static/data/font/large.fnt"});
    NotificationRequests::add(tile);
}

bool canShow() { return NotificationRequests::column() != nullptr; }

} // namespace SocialRequestTiles
