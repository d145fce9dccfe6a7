#pragma once

#include "core/Amf.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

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

    // Connects to the server of the entry record over TCP, or over HTTP(S)
    // when the player chose it or TCP is avoided for the day, and sends
    // "enter" (over TCP once the connection is made). Nothing without an
    // entry record.
    void enter();
    void sendEnter(int32_t env, const std::string& cid, const std::string& key, const std::string& lang);

    // Ends the game session: stops the client, forgets the server and the
    // waiting commands and queues Evt::Reset. Reasons: 0 log-out, 1 reconnect
    // with the old game data, 2 reconnect with new game data.
    void reset(int32_t reason);
    // Session state of the models above the network layer that must not
    // outlive a connection: reset runs the listeners in the order they were
    // added, before it queues Evt::Reset. The game adds them once at start.
    static void addResetListener(std::function<void()> listener);

    int32_t nextSeq = 1;
    // The server chosen at log-in; undefined when none.
    core::Amf entryRecord;
    // The e-mail of the account of the current login, empty for a guest;
    // the login screen sets it whenever it stores the login data.
    std::string accountEmail;
    std::shared_ptr<Vesku::Network::GameClient> gameClient;
    std::map<int32_t, WaitingCommand> waitingCommands;
    double serverTime = 0.0;
    // The keep-alive interval of the clients that enter() makes, in
    // milliseconds: the settings' "pingTimeout", 30001 without one.
    static int pingInterval();

private:
    VeskuServer() = default;
};

// The server clock in seconds (0 before any reply).
double getServerTime();
// The seq that the next command will carry.
int32_t getNextSeq();
// The server's main chat language code: the "lang" text of the log-in record
// that the connection keeps; empty when no such record or text is held.
std::optional<std::string> readOptionalConfigText();
