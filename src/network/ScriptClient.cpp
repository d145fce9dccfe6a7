#include "network/ScriptClient.h"

#include "app/LogMask.h"
#include "app/Logger.h"
#include "app/PlatformServices.h"
#include "core/MD5.h"
#include "core/Model.h"
#include "network/CurlSession.h"
#include "app/Dispatcher.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"

#include <cstdlib>
#include <cerrno>
#include <climits>
#include <map>

namespace Vesku {
namespace Login {

const core::Amf* Detail::present(const core::Amf& record, const char* key)
{
    const core::Amf* v = record.isArray() ? record.find(key) : nullptr;
    if (!v || v->isUndefined() || v->isNull())
        return nullptr;
    return v;
}

bool Event::ActionEnter::status() const
{
    const core::Amf* v = Detail::present(record, "status");
    return v && v->toBool();
}

std::optional<std::string> Event::ActionEnter::error() const
{
    const core::Amf* v = Detail::present(record, "error");
    return v ? std::optional<std::string>(v->toString()) : std::nullopt;
}

std::string Event::ActionEnter::config() const
{
    const core::Amf* v = Detail::present(record, "config");
    return v ? v->toString() : std::string();
}

} // namespace Login

namespace Network {
namespace Logic {

namespace scriptclient_detail {

std::unique_ptr<ScriptClient>& holder()
{
    static std::unique_ptr<ScriptClient> client;
    return client;
}

// The sessions' handler: it lives as long as the program, because a reply
// may arrive after the client was replaced at log-out. It touches only the
// session; the callback runs on the main thread.
struct ReplyHandler : AmfSessionHandler {
    void onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition) override
    {
        auto s = std::dynamic_pointer_cast<Detail::ScriptSession>(session);
        if (!condition || !s || !s->takeAnswer())
            return;
        EventParams params;
        params["error_condition"] = condition;
        Thread::Dispatcher::instance().postEvent(Evt::NetworkError, params);
        s->close();
    }

    void onAmfReceived(const std::shared_ptr<core::Amf>& message, const std::shared_ptr<Session>& session,
                       const std::error_condition& condition) override
    {
        auto s = std::dynamic_pointer_cast<Detail::ScriptSession>(session);
        if (!s || !s->takeAnswer())
            return;
        // The cookies sent, with the reply's values replacing entries of
        // exactly the same name; the table is in byte order, so of two names
        // that differ only in case the first one wins.
        Http::CookieSet cookies;
        for (const auto& c : s->cookies)
            cookies.insert(Http::Cookie{c.first, c.second});
        auto callback = s->callback;
        auto reply = message ? message : std::make_shared<core::Amf>();
        Thread::Dispatcher::instance().post([callback, reply, cookies, condition]() {
            if (callback)
                callback(*reply, cookies, condition);
        });
        s->close();
    }
};

ReplyHandler& replyHandler()
{
    static ReplyHandler* handler = new ReplyHandler();
    return *handler;
}

// The reply's text form with the enter key, the mobile token and the
// account cookies masked.
std::string replyDump(const core::Amf& reply) { return Log::maskedLogText(reply); }

void log(int32_t category, const std::string& title, const core::Amf& reply)
{
    if (Log::Logger::instance().isEnabled())
        Log::write(category, title, replyDump(reply));
}

// "+17", "-3", "42"; anything else (or out of int range) is not a key.
bool readUserKey(const std::string& name, int64_t& out)
{
    if (name.empty())
        return false;
    size_t i = (name[0] == '+' || name[0] == '-') ? 1 : 0;
    if (i == name.size())
        return false;
    for (size_t k = i; k < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9')
            return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(name.c_str(), &end, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    out = v;
    return true;
}

} // namespace scriptclient_detail

ScriptClient& ScriptClient::instance()
{
    auto& h = scriptclient_detail::holder();
    if (!h)
        h.reset(new ScriptClient());
    return *h;
}

void ScriptClient::destroyInstance() { scriptclient_detail::holder().reset(); }

void ScriptClient::requestAmf(const std::string& action, const FormParameters& parameters,
                              const std::optional<Http::CookieSet>& cookies, const std::optional<std::string>& shard,
                              Callback callback)
{
    FormParameters form = parameters;
    form.emplace("mobile", "osx");
    form.emplace("MAC", getMacAddress());
    const std::string code = shard ? *shard : shardCode_;
    const std::string domain = Shard::Default::Detail::getGameDomainForShard(code);
    const std::string url = "https://" + domain + "/auth.php?action=" + action + "&output=amf";
    const Http::CookieSet& send = cookies ? *cookies : cookies_;
    if (Log::Logger::instance().isEnabled()) {
        std::string body = "url = " + url + "\npostParameters = [\n";
        // Every secret of the form (passwords, tokens, reset codes) is masked.
        for (const auto& p : form)
            body += p.first + "=" + Log::maskValue(p.first, p.second) + "\n";
        body += "]\ncookies = [\n";
        for (const auto& c : send)
            body += c.name + "=" + Log::maskedValue() + "\n";
        body += "]\n";
        Log::write(12, "NETWORK_SCRIPT_CLIENT action=" + action, body);
    }
    std::vector<std::string> cookieTexts;
    for (const auto& c : send)
        cookieTexts.push_back(c.name + "=" + c.value);
    auto session =
        Detail::ScriptSession::create(url, &scriptclient_detail::replyHandler(), cookieTexts, false, callback);
    CurlSession::postForm(*session, form);
}

void ScriptClient::setCookieSet(const Http::CookieSet& cookies)
{
    for (const auto& c : cookies) {
        cookies_.erase(c);
        cookies_.insert(c);
    }
    const Http::Cookie platform{"Vesku-Platform", "osx"};
    cookies_.erase(platform);
    cookies_.insert(platform);
    if (Log::Logger::instance().isEnabled()) {
        std::string body;
        for (const auto& c : cookies_)
            body += c.name + "=" + Log::maskedValue() + "\n";
        Log::write(0, "ScriptClient::setCookieSet", body);
    }
    const std::string code = shardCode_.empty() ? Shard::Default::instance().defaultCode : shardCode_;
    EventParams params;
    params["domain"] = "." + Shard::Default::Detail::getInfoDomainForShard(code);
    Model::instance()->queueEvent(Evt::ScriptCookiesChanged, params);
}

ScriptClient::Callback ScriptClient::bind(void (ScriptClient::*handler)(const core::Amf&, const Http::CookieSet&))
{
    // The client of the moment: the one that asked may have been replaced
    // at log-out before the answer came.
    return [handler](const core::Amf& reply, const Http::CookieSet& cookies, const std::error_condition&) {
        (ScriptClient::instance().*handler)(reply, cookies);
    };
}

void ScriptClient::login(const std::string& email, const std::string& password)
{
    email_ = email;
    requestAmf("login", {{"email", email}, {"password", password}}, Http::CookieSet(),
               Shard::Default::instance().defaultCode, bind(&ScriptClient::loginReguestCallback));
}

void ScriptClient::createAccount(const std::string& email, const std::string& password, const std::string& shard)
{
    email_ = email;
    requestAmf("createAccount", {{"email", email}, {"password", password}}, Http::CookieSet(), shard,
               bind(&ScriptClient::loginReguestCallback));
}

void ScriptClient::mergeAccount(const std::string& email, const std::string& password, const std::string& shard)
{
    requestAmf("mergeAccount", {{"email", email}, {"password", password}}, std::nullopt, shard,
               bind(&ScriptClient::loginReguestCallback));
}

void ScriptClient::getUsers(const Http::CookieSet& cookies, const FormParameters& parameters,
                            const std::string& shard)
{
    requestAmf("getUsers", parameters, cookies, shard, bind(&ScriptClient::loginReguestCallback));
}

void ScriptClient::checkCrossProjectToken(const std::string& token)
{
    requestAmf("checkCrossProjectToken", {{"token", token}}, Http::CookieSet(),
               Shard::Default::instance().defaultCode, bind(&ScriptClient::loginReguestCallback));
}

void ScriptClient::createGuest(int32_t kind, int32_t gender, const std::string& shard)
{
    shardCode_ = shard;
    requestAmf("createGuest", {{"kind", std::to_string(kind)}, {"gender", std::to_string(gender)}},
               Http::CookieSet(), shard, bind(&ScriptClient::enterReguestCallback));
}

void ScriptClient::createUser(const Http::CookieSet& cookies, const std::string& nick, int32_t kind, int32_t gender,
                              const std::string& shard)
{
    shardCode_ = shard;
    requestAmf("createUser",
               {{"nick", nick}, {"kind", std::to_string(kind)}, {"gender", std::to_string(gender)}}, cookies, shard,
               bind(&ScriptClient::enterReguestCallback));
}

void ScriptClient::guestPostRegister(const Http::CookieSet& cookies, const std::string& nick,
                                     const std::string& email, const std::string& password, const std::string& shard)
{
    shardCode_ = shard;
    requestAmf("guestPostRegister", {{"nick", nick}, {"email", email}, {"password", password}}, cookies, shard,
               bind(&ScriptClient::enterReguestCallback));
}

void ScriptClient::enter(const Http::CookieSet& cookies, std::optional<int64_t> uid, const std::string& shard)
{
    shardCode_ = shard;
    characterUid_ = uid;
    FormParameters form;
    if (uid)
        form["uid"] = std::to_string(*uid);
    requestAmf("enter", form, cookies, shard, bind(&ScriptClient::enterReguestCallback));
}

void ScriptClient::adminEnter(const std::string& nick, const std::string& login, const std::string& password,
                              const std::string& shard)
{
    shardCode_ = shard;
    requestAmf("adminEnter", {{"nick", nick}, {"login", login}, {"password", md5Hex(password + md5Hex(password))}},
               Http::CookieSet(), shard, bind(&ScriptClient::enterReguestCallback));
}

void ScriptClient::changePassword(const std::string& oldPassword, const std::string& newPassword,
                                  const std::string& shard)
{
    requestAmf("changePassword", {{"oldPassword", oldPassword}, {"newPassword", newPassword}}, std::nullopt, shard,
               bind(&ScriptClient::actionNoAdditionalDataCallback));
}

void ScriptClient::getResetPasswordCode(const std::string& email, const std::string& shard)
{
    requestAmf("getResetPasswordCode", {{"email", email}}, Http::CookieSet(), shard,
               bind(&ScriptClient::actionNoAdditionalDataCallback));
}

void ScriptClient::confirmResetPasswordCode(const std::string& resetCode, const std::string& newPassword,
                                            const std::string& shard)
{
    requestAmf("confirmResetPasswordCode", {{"resetCode", resetCode}, {"newPassword", newPassword}},
               Http::CookieSet(), shard, bind(&ScriptClient::actionNoAdditionalDataCallback));
}

void ScriptClient::loginReguestCallback(const core::Amf& reply, const Http::CookieSet& cookies)
{
    scriptclient_detail::log(0, "loginReguestCallback", reply);
    auto event = std::make_shared<Login::Event::ActionLogin>();
    const core::Amf* status = Login::Detail::present(reply, "status");
    event->status = status && status->toBool();
    if (const core::Amf* error = Login::Detail::present(reply, "error"))
        event->error = error->toString();
    if (const core::Amf* users = Login::Detail::present(reply, "users")) {
        std::map<int64_t, Login::User> map;
        if (users->isArray() && users->denseCount() > 0) {
            const auto& dense = users->dense();
            for (size_t i = 0; i < dense.size(); ++i)
                map[int64_t(i)] = Login::User{dense[i]};
        } else {
            for (const auto& m : users->members()) {
                int64_t key = 0;
                if (scriptclient_detail::readUserKey(m.first, key))
                    map[key] = Login::User{m.second};
            }
        }
        event->users = std::move(map);
    }
    const core::Amf* email = reply.isArray() ? reply.find("email") : nullptr;
    event->email = email ? email->toString() : email_;
    event->cookies = cookies;
    EventParams params;
    params["event"] = event;
    Model::instance()->queueEvent(Evt::LoginActionLogin, params);
}

void ScriptClient::enterReguestCallback(const core::Amf& reply, const Http::CookieSet& cookies)
{
    scriptclient_detail::log(0, "ScriptClient::enterReguestCallback", reply);
    auto event = std::make_shared<Login::Event::ActionEnter>();
    event->record = reply.isArray() ? reply : core::Amf::makeArray();
    event->cookies = cookies;
    if (event->status()) {
        scriptclient_detail::log(0, "ScriptClient::enterReguestCallback status TRUE, create SessionDescriptor", reply);
        core::Amf record = core::Amf::makeArray();
        for (const char* key : {"cid", "config", "env", "host", "http", "info_domain", "game_domain",
                                "mobile_domain", "key", "lang", "ccid", "port", "status", "mobileToken",
                                "swf_path"}) {
            if (const core::Amf* v = Login::Detail::present(reply, key))
                record[key] = *v;
        }
        VeskuServer::instance().entryRecord = record;
        setCookieSet(cookies);
    } else {
        scriptclient_detail::log(1, "ScriptClient::enterReguestCallback status FALSE", reply);
    }
    EventParams params;
    params["event"] = event;
    Model::instance()->queueEvent(Evt::LoginActionEnter, params);
}

void ScriptClient::actionNoAdditionalDataCallback(const core::Amf& reply, const Http::CookieSet&)
{
    auto event = std::make_shared<Login::Event::ActionNoAdditionalData>();
    const core::Amf* status = Login::Detail::present(reply, "status");
    event->status = status && status->toBool();
    if (const core::Amf* error = Login::Detail::present(reply, "error"))
        event->error = error->toString();
    EventParams params;
    params["event"] = event;
    Model::instance()->queueEvent(Evt::LoginActionNoAdditionalData, params);
}

void ScriptClient::onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition)
{
    scriptclient_detail::replyHandler().onSessionError(session, condition);
}

void ScriptClient::onAmfReceived(const std::shared_ptr<core::Amf>& message, const std::shared_ptr<Session>& session,
                                 const std::error_condition& condition)
{
    scriptclient_detail::replyHandler().onAmfReceived(message, session, condition);
}

} // namespace Logic
} // namespace Network
} // namespace Vesku
