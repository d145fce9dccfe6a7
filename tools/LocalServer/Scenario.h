#pragma once

#include "core/Amf.h"

#include <string>

namespace localserver {

// What the local server plays: accounts with their characters, the shard it
// presents, events sent with the enter reply, canned replies per command,
// timed pushes ("afterMs" from the game's entry, or from the first command
// named by "afterCommand"; a push's "status" and "error" go into its message
// as the server's error text) and a fault mode. Custom data in the enter events may be
// given as JSON values: the server sends each as the Base64 of its AMF3
// bytes, as the game server stores them; a scenario's "enterCustomData" members
// join the custom data of the enter events. Given as a JSON file; a built-in default
// serves scripts/run.
struct Scenario {
    core::Amf doc;

    // Fault modes: "none", "drop" (close the game connection on the first
    // command), "drop-after-enter", "stall" (never answer), "stall-after-enter",
    // "refuse" (accept no game connection), "http-error" (every HTTP request
    // gets 500), "malformed" (answer game commands with undecodable frames),
    // "flood" (push messages at a fixed rate after "enter"), "empty-body"
    // (HTTP 200 without a body), "empty-redirect" (302 without a body),
    // "stall-headers" (HTTP headers, then silence).
    std::string fault() const;

    const core::Amf& accounts() const { return doc["accounts"]; }
    const core::Amf& shard() const { return doc["shard"]; }
    // Further shards of the cross-shard list, each like "shard".
    const core::Amf& extraShards() const { return doc["extraShards"]; }
    const core::Amf& enterEvents() const { return doc["enterEvents"]; }
    const core::Amf& replies() const { return doc["replies"]; }
    const core::Amf& pushes() const { return doc["pushes"]; }
    int32_t env() const { return doc["env"].toInt(); }
    std::string lang() const { return doc["lang"].toString(); }

    static Scenario builtIn();
    // Reads a JSON scenario; members it lacks come from the built-in one.
    static bool load(const std::string& path, Scenario& out, std::string& error);
};

} // namespace localserver
