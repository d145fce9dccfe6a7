#pragma once

namespace testsupport {

// Ends whatever game session a test opened: the game server client, the
// account script client, the shard list and the player; then lets late
// network completions drain and forgets the test's CA bundle and settings
// folder.
void resetGameSession();

} // namespace testsupport
