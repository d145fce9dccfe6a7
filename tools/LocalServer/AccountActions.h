#pragma once

#include "core/Amf.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace localserver {

// One request to the account script as the actions below read it.
struct ScriptRequest {
    std::string action;
    std::map<std::string, std::string> form;
    // The "account" cookie: the token of a signed-in account, or empty.
    std::string accountToken;
    // The shard named by the address ("/s/<code>/auth.php"); empty for the
    // plain "/auth.php".
    std::string shard;
};

// The account script's actions that change accounts: registration, guest
// accounts, characters, passwords, password reset and merging. They change
// the scenario's "accounts" in place, so a change lives for the server's
// run and later "login" and "getUsers" answers show it. The reset code is
// the scenario's "resetCode"; it is never written to any answer or log.
class AccountActions {
public:
    // The account token of an e-mail (made on first use), and back.
    using TokenFor = std::function<std::string(const std::string& email)>;
    using EmailForToken = std::function<std::string(const std::string& token)>;
    // A granted game session for the character's nick: the "enter" answer.
    using SessionReply = std::function<core::Amf(const std::string& nick)>;

    AccountActions(core::Amf& scenario, TokenFor tokenFor, EmailForToken emailForToken);

    // The answer when the action is one of these, nothing otherwise.
    std::optional<core::Amf> answer(const ScriptRequest& request, const SessionReply& sessionReply);

    // The cross-shard list of the scenario's "shards" ([{code, nick, title,
    // description, langs}]) with "shardForLang" (the first shard's code for
    // "*" when the scenario names none), every shard's info and game domain
    // being host + "/s/<code>"; nothing when the scenario has no "shards".
    static std::optional<core::Amf> shardList(const core::Amf& scenario, const std::string& host);
    // A path under a shard's prefix ("/s/<code>/rest") without the prefix
    // ("/rest"), the code going to shard; any other path as it is, with an
    // empty shard.
    static std::string splitShardPath(const std::string& path, std::string& shard);

private:
    core::Amf* accountByEmail(const std::string& email);
    core::Amf* accountOf(const ScriptRequest& request);
    bool nickTaken(const std::string& nick) const;
    int32_t nextUid() const;
    std::string shardFor(const ScriptRequest& request) const;
    core::Amf accountReply(const core::Amf& account);
    core::Amf sessionFor(const core::Amf& account, const std::string& nick, const SessionReply& sessionReply);

    core::Amf& scenario_;
    TokenFor tokenFor_;
    EmailForToken emailForToken_;
    std::string resetEmail_;
    int32_t guests_ = 0;
};

} // namespace localserver
