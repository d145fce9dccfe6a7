#pragma once

#include <memory>

class BaseEvent;
class BaseUser;
class ClanChatData;
class UserVO;

// The clan, trade, tracking and area farm point events applied to the player
// model (the second update stage of every server event), and the clan tiles
// they raise. Nothing here sends a command; the tiles' buttons do.
namespace ClanUpdates {

// Applies one event; codes it does not handle, and events whose class does
// not match their code, change nothing and raise nothing.
void apply(UserVO& user, const std::shared_ptr<BaseEvent>& event);

// The invitation into the inviter's clan: dropped for an ignored inviter;
// replaces an earlier tile of the same clan.
void showClanInvitation(const UserVO& user, const BaseUser& inviter);

// The tile of another clan's alliance request to the player's clan.
void showAllianceRequest(const UserVO& user, const ClanChatData& from);

} // namespace ClanUpdates
