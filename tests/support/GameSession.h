#pragma once

#include "network/BackgroundDownloader.h"

#include <cstddef>
#include <string>
#include <vector>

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

// The background downloader's services for a test: no file is in the cache
// or on disk, each file asked for is appended to `reads` and never answered,
// and no data-file list can be read.
Vesku::Network::BackgroundDownloader::Services recordingDownloads(std::vector<std::string>& reads);

// A fresh background downloader for the scope: the next one starts afresh
// too, so none outlives the services a test gave it.
struct FreshDownloader {
    FreshDownloader() { Vesku::Network::BackgroundDownloader::destroyInstance(); }
    ~FreshDownloader() { Vesku::Network::BackgroundDownloader::destroyInstance(); }
    FreshDownloader(const FreshDownloader&) = delete;
    FreshDownloader& operator=(const FreshDownloader&) = delete;
};

} // namespace testsupport
