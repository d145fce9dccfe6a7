#pragma once

#include "core/Amf.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vesku {
namespace Network {
class GameClient;
}
} // namespace Vesku

// The process-wide connection to the game server: sequence counter, entry
// record, current game client, the commands waiting for their reply and the
// server clock. Main thread only.
class VeskuServer {
public:
    struct WaitingCommand {
        core::Amf command;
        bool quiet = false;
    };

    static VeskuServer& instance();
    static bool exists();
    // Stops the game client and drops everything; the next instance() starts
    // afresh with the counter at 1.
    static void destroyInstance();

    // The one road of every game command: completes a copy with "xxx" and
    // "seq", hands it to the game client and records it as waiting. Returns
    // the seq, or -1 when nothing was sent.
    int32_t sendServerCommand(const core::Amf& command, bool quiet);

    int32_t nextSeq = 1;
    // The server chosen at log-in; undefined when none.
    core::Amf entryRecord;
    std::shared_ptr<Vesku::Network::GameClient> gameClient;
    std::map<int32_t, WaitingCommand> waitingCommands;
    double serverTime = 0.0;

private:
    VeskuServer() = default;
};

// The server clock in seconds (0 before any reply).
double getServerTime();
// The seq that the next command will carry.
int32_t getNextSeq();
