#pragma once

#include "support/GuiTestScreen.h"

namespace chattest {

// The chat channels of these tests, keyed by channel number:
//   1 user 1, 2 area 2, 3 trade 4 ("checkTrade"), 4 partySearch 8
//   ("checkPartySearch"), 5 clan 16 ("checkClan"), 6 party 32
//   ("checkParty"), 7 raid 64 ("checkRaid"), 8 fightTeam 128, 9 a channel
//   hidden in the settings 256, 10 mentors 512 ("checkMentor").
// Trade from level 10, party search from level 12.
void installChatChannels();
// The player back to level 1 without clan, party, raid or mentor rights.
void resetChatPlayer();

class ChatTabsTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace chattest
