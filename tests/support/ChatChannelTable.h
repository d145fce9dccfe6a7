#pragma once

namespace testsupport {

// The chat channels as the generated world has them: "user" 1, "area" 2,
// "trade" 3, "partySearch" 4, "clan" 5, "party" 6, "raid" 7, "fightTeam" 8,
// channel n with the bit 1 << (n - 1) and picture n, the trade, party-search,
// clan, party and raid checks. Replaces the chat channels and every "enum"
// group with the "chatChannel" group.
void installGeneratedChatChannels();

} // namespace testsupport
