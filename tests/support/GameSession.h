#pragma once

#include <cstddef>

namespace testsupport {

// Ends whatever game session a test opened: the game server client, the
// account script client, the shard list and the player; then lets late
// network completions drain and forgets the test's CA bundle and settings
// folder.
void resetGameSession();

class LocalServerProcess;

// Trusts the local server's test authority, fetches its shard list, logs the
// default account in and makes the script's "enter" of its character of that
// index (the first by default) on the character's shard, which gives the game
// server's entry record. False when a step failed.
bool logInToLocalServer(const LocalServerProcess& server, size_t character = 0);

} // namespace testsupport
