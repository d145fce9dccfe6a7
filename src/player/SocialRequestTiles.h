#pragma once

#include "data/AmfMap.h"

#include <string>

class BaseUser;
class MentorsRequest;
class PartyRequestEvent;
class RaidRequestEvent;

// The notification tiles of the social lists: the friendship, party, raid and
// mentors invitations and the mentors' message tiles. A request from a nick
// on the ignore list shows nothing; a newer request replaces the older tile
// of the same sender (friendship), the same id (party, raid) or any mentors
// invitation. Accepting or closing sends the answer to the game server.
namespace SocialRequestTiles {

void showFriendRequest(const BaseUser& sender, const AmfMap<bool>& ignoreList);
void showPartyRequest(const PartyRequestEvent& request, const AmfMap<bool>& ignoreList);
void showRaidRequest(const RaidRequestEvent& request, const AmfMap<bool>& ignoreList);
void showMentorsRequest(const MentorsRequest& request, const AmfMap<bool>& ignoreList);
// A message tile with the text (markup) in the large font.
void showMessage(const std::string& text);
// Whether a tile would be shown now: false while the main window has no
// notification column, so that callers need not compose a text for nothing.
bool canShow();

} // namespace SocialRequestTiles
