#pragma once

#include "core/Amf.h"
#include "network/ScriptSession.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vesku {
namespace Login {

// The account script's answers as the login screens and the connection
// keeper read them. The records keep the reply's members; a member that is
// absent, undefined or null reads as false, 0 or empty text.
namespace Detail {
// The member when the reply has it with a value other than undefined or null.
const core::Amf* present(const core::Amf& record, const char* key);
} // namespace Detail

// One character of the account: "uid", "nick", "level", "gender", "kind",
// "clanId", "clan" {"icon", "title"}, "rank", "rankIcon", "rank2",
// "rank2Icon", "flags", "access", "loginTime", "shard", "refId".
struct User {
    core::Amf record;
    int32_t uid() const { return record["uid"].toInt(); }
    std::string nick() const { return record["nick"].toString(); }
    std::string shard() const { return record["shard"].toString(); }
};

namespace Event {

struct ActionLogin {
    bool status = false;
    std::optional<std::string> error;
    // Set only when the reply's "users" is neither absent, undefined nor null.
    std::optional<std::map<int64_t, User>> users;
    std::string email;
    Network::Http::CookieSet cookies;
};

// The script's "enter": "status", "error", "host", "port", "http", "env",
// "cid", "key", "ccid", "config", "swf_path", "dataFiles", "email", "lang",
// "info_domain", "game_domain", "mobile_domain", "init_time", "log",
// "bank_off" of record.
struct ActionEnter {
    core::Amf record;
    Network::Http::CookieSet cookies;
    bool status() const;
    std::optional<std::string> error() const;
    std::string config() const;
};

struct ActionNoAdditionalData {
    bool status = false;
    std::optional<std::string> error;
};

} // namespace Event
} // namespace Login
} // namespace Vesku
