#include "AccountActions.h"

#include <algorithm>
#include <utility>

namespace localserver {

namespace {

core::Amf accountRefusal(const std::string& error)
{
    core::Amf r = core::Amf::makeArray();
    r["status"] = false;
    r["error"] = error;
    return r;
}

std::string formValue(const ScriptRequest& request, const char* key)
{
    auto it = request.form.find(key);
    return it == request.form.end() ? std::string() : it->second;
}

int32_t formInt(const ScriptRequest& request, const char* key)
{
    const std::string text = formValue(request, key);
    try {
        return text.empty() ? 0 : int32_t(std::stol(text));
    } catch (...) {
        return 0;
    }
}

} // namespace

AccountActions::AccountActions(core::Amf& scenario, TokenFor tokenFor, EmailForToken emailForToken)
    : scenario_(scenario), tokenFor_(std::move(tokenFor)), emailForToken_(std::move(emailForToken))
{
}

core::Amf* AccountActions::accountByEmail(const std::string& email)
{
    if (email.empty())
        return nullptr;
    for (auto& a : scenario_["accounts"].dense())
        if (a["email"].toString() == email)
            return &a;
    return nullptr;
}

core::Amf* AccountActions::accountOf(const ScriptRequest& request)
{
    return request.accountToken.empty() ? nullptr : accountByEmail(emailForToken_(request.accountToken));
}

bool AccountActions::nickTaken(const std::string& nick) const
{
    for (const auto& a : scenario_["accounts"].dense())
        for (const auto& u : a["users"].dense())
            if (u["nick"].toString() == nick)
                return true;
    return false;
}

int32_t AccountActions::nextUid() const
{
    int32_t top = 1000;
    for (const auto& a : scenario_["accounts"].dense())
        for (const auto& u : a["users"].dense())
            top = std::max(top, u["uid"].toInt());
    return top + 1;
}

std::string AccountActions::shardFor(const ScriptRequest& request) const
{
    if (!request.shard.empty())
        return request.shard;
    const core::Amf& shards = scenario_["shards"];
    if (shards.isArray() && !shards.dense().empty())
        return shards.at(0)["code"].toString();
    const std::string code = scenario_["shard"]["code"].toString();
    return code.empty() ? "local" : code;
}

// A login-type answer for the account: its characters and its cookie.
core::Amf AccountActions::accountReply(const core::Amf& account)
{
    core::Amf r = core::Amf::makeArray();
    r["status"] = true;
    r["email"] = account["guest"].toBool() ? std::string() : account["email"].toString();
    r["users"] = account["users"];
    r["setCookie[account]"] = tokenFor_(account["email"].toString());
    return r;
}

// An enter-type answer: the game session, the account's characters and its
// cookie.
core::Amf AccountActions::sessionFor(const core::Amf& account, const std::string& nick,
                                     const SessionReply& sessionReply)
{
    core::Amf r = sessionReply(nick);
    r["email"] = account["guest"].toBool() ? std::string() : account["email"].toString();
    for (const auto& u : account["users"].dense())
        if (u["nick"].toString() == nick)
            r["cid"] = u["uid"].toInt();
    r["users"] = account["users"];
    r["setCookie[account]"] = tokenFor_(account["email"].toString());
    return r;
}

std::optional<core::Amf> AccountActions::answer(const ScriptRequest& request, const SessionReply& sessionReply)
{
    const std::string& action = request.action;
    if (action == "createAccount") {
        const std::string email = formValue(request, "email");
        if (email.empty())
            return accountRefusal("Введите e-mail");
        if (accountByEmail(email))
            return accountRefusal("Этот e-mail уже зарегистрирован");
        core::Amf account = core::Amf::makeArray();
        account["email"] = email;
        account["password"] = formValue(request, "password");
        account["users"] = core::Amf::makeArray();
        scenario_["accounts"].push_back(account);
        return accountReply(account);
    }
    if (action == "createGuest") {
        core::Amf user = core::Amf::makeArray();
        user["uid"] = nextUid();
        std::string nick;
        do {
            nick = "Гость" + std::to_string(++guests_);
        } while (nickTaken(nick));
        user["nick"] = nick;
        user["level"] = 1;
        user["gender"] = formInt(request, "gender");
        user["kind"] = formInt(request, "kind");
        user["shard"] = shardFor(request);
        user["flags"] = 128;
        core::Amf account = core::Amf::makeArray();
        account["email"] = "guest" + std::to_string(guests_) + "@guest.invalid";
        account["guest"] = true;
        account["users"] = core::Amf::makeArray();
        account["users"].push_back(user);
        scenario_["accounts"].push_back(account);
        return sessionFor(account, nick, sessionReply);
    }
    if (action == "createUser" || action == "guestPostRegister" || action == "changePassword") {
        core::Amf* account = accountOf(request);
        if (!account)
            return accountRefusal("Требуется авторизация");
        if (action == "changePassword") {
            if ((*account)["password"].toString() != formValue(request, "oldPassword"))
                return accountRefusal("Неверный пароль");
            (*account)["password"] = formValue(request, "newPassword");
            core::Amf r = core::Amf::makeArray();
            r["status"] = true;
            return r;
        }
        const std::string nick = formValue(request, "nick");
        if (action == "createUser") {
            if (nick.empty())
                return accountRefusal("Введите имя персонажа");
            if (nickTaken(nick))
                return accountRefusal("Это имя уже занято");
            core::Amf user = core::Amf::makeArray();
            user["uid"] = nextUid();
            user["nick"] = nick;
            user["level"] = 1;
            user["gender"] = formInt(request, "gender");
            user["kind"] = formInt(request, "kind");
            user["shard"] = shardFor(request);
            user["flags"] = 0;
            (*account)["users"].push_back(user);
            return sessionFor(*account, nick, sessionReply);
        }
        // guestPostRegister: the guest account becomes a registered one.
        if (!(*account)["guest"].toBool())
            return accountRefusal("Аккаунт уже зарегистрирован");
        const std::string email = formValue(request, "email");
        if (email.empty())
            return accountRefusal("Введите e-mail");
        if (accountByEmail(email))
            return accountRefusal("Этот e-mail уже зарегистрирован");
        core::Amf& users = (*account)["users"];
        if (!nick.empty() && nickTaken(nick) && (users.dense().empty() || users.at(0)["nick"].toString() != nick))
            return accountRefusal("Это имя уже занято");
        (*account)["email"] = email;
        (*account)["password"] = formValue(request, "password");
        (*account)["guest"] = false;
        for (auto& u : users.dense()) {
            u["flags"] = u["flags"].toInt() & ~128;
            if (!nick.empty())
                u["nick"] = nick;
        }
        const std::string shown = users.dense().empty() ? nick : users.at(0)["nick"].toString();
        return sessionFor(*account, shown, sessionReply);
    }
    if (action == "getResetPasswordCode") {
        const std::string email = formValue(request, "email");
        if (!accountByEmail(email))
            return accountRefusal("Пользователь с таким e-mail не найден");
        resetEmail_ = email;
        core::Amf r = core::Amf::makeArray();
        r["status"] = true;
        return r;
    }
    if (action == "confirmResetPasswordCode") {
        const std::string code = scenario_["resetCode"].toString();
        core::Amf* account = accountByEmail(resetEmail_);
        if (code.empty() || !account || formValue(request, "resetCode") != code)
            return accountRefusal("Неверный код");
        (*account)["password"] = formValue(request, "newPassword");
        resetEmail_.clear();
        core::Amf r = core::Amf::makeArray();
        r["status"] = true;
        return r;
    }
    if (action == "mergeAccount") {
        core::Amf* target = accountOf(request);
        if (!target)
            return accountRefusal("Требуется авторизация");
        core::Amf* source = accountByEmail(formValue(request, "email"));
        if (!source || (*source)["password"].toString() != formValue(request, "password"))
            return accountRefusal("Неверный e-mail или пароль");
        if (source == target)
            return accountRefusal("Нельзя объединить аккаунт с самим собой");
        for (const auto& u : (*source)["users"].dense())
            (*target)["users"].push_back(u);
        const std::string sourceEmail = (*source)["email"].toString();
        const std::string targetEmail = (*target)["email"].toString();
        auto& accounts = scenario_["accounts"].dense();
        accounts.erase(std::remove_if(accounts.begin(), accounts.end(),
                                      [&](const core::Amf& a) { return a["email"].toString() == sourceEmail; }),
                       accounts.end());
        // The erase moved the accounts: look the target up again.
        return accountReply(*accountByEmail(targetEmail));
    }
    return std::nullopt;
}

std::optional<core::Amf> AccountActions::shardList(const core::Amf& scenario, const std::string& host)
{
    const core::Amf& shards = scenario["shards"];
    if (!shards.isArray() || shards.dense().empty())
        return std::nullopt;
    core::Amf doc = core::Amf::makeArray();
    for (const auto& entry : shards.dense()) {
        core::Amf shard = entry;
        const std::string code = shard["code"].toString();
        if (code.empty())
            continue;
        shard["game_domain"] = host + "/s/" + code;
        shard["info_domain"] = host + "/s/" + code;
        for (const char* lang : {"ru", "en", "de", "ko", "ja"})
            doc["shards"][lang][code] = shard;
    }
    if (scenario["shardForLang"].isArray() && !scenario["shardForLang"].members().empty())
        doc["shardForLang"] = scenario["shardForLang"];
    else
        doc["shardForLang"]["*"] = shards.at(0)["code"].toString();
    return doc;
}

std::string AccountActions::splitShardPath(const std::string& path, std::string& shard)
{
    shard.clear();
    if (path.rfind("/s/", 0) != 0)
        return path;
    const size_t slash = path.find('/', 3);
    if (slash == std::string::npos || slash == 3)
        return path;
    shard = path.substr(3, slash - 3);
    return path.substr(slash);
}

} // namespace localserver
