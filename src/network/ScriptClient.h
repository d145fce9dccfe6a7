#pragma once

#include "network/LoginEvents.h"
#include "network/ScriptSession.h"
#include "network/SessionHandler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace core {
class Amf;
}

namespace Vesku {
namespace Network {
namespace Logic {

// The account script on a shard's game domain: one HTTPS form POST to
// "/auth.php?action=<action>&output=amf" per account action, answered by
// one AMF3 value. Keeps the account's cookies between requests. Main
// thread, except the two handler operations.
class ScriptClient : public AmfSessionHandler {
public:
    using FormParameters = std::unordered_map<std::string, std::string>;
    using Callback = Detail::ScriptSession::Callback;

    static ScriptClient& instance();
    // Log-out and program exit; the next instance() starts afresh.
    static void destroyInstance();

    void requestAmf(const std::string& action, const FormParameters& parameters,
                    const std::optional<Http::CookieSet>& cookies, const std::optional<std::string>& shard,
                    Callback callback);
    void setCookieSet(const Http::CookieSet& cookies);

    // The account actions.
    void login(const std::string& email, const std::string& password);
    void createAccount(const std::string& email, const std::string& password, const std::string& shard);
    void mergeAccount(const std::string& email, const std::string& password, const std::string& shard);
    void getUsers(const Http::CookieSet& cookies, const FormParameters& parameters, const std::string& shard);
    void checkCrossProjectToken(const std::string& token);
    void createGuest(int32_t kind, int32_t gender, const std::string& shard);
    void createUser(const Http::CookieSet& cookies, const std::string& nick, int32_t kind, int32_t gender,
                    const std::string& shard);
    void guestPostRegister(const Http::CookieSet& cookies, const std::string& nick, const std::string& email,
                           const std::string& password, const std::string& shard);
    void enter(const Http::CookieSet& cookies, std::optional<int64_t> uid, const std::string& shard);
    void adminEnter(const std::string& nick, const std::string& login, const std::string& password,
                    const std::string& shard);
    void changePassword(const std::string& oldPassword, const std::string& newPassword, const std::string& shard);
    void getResetPasswordCode(const std::string& email, const std::string& shard);
    void confirmResetPasswordCode(const std::string& resetCode, const std::string& newPassword,
                                  const std::string& shard);

    // The reply handlers: each queues its event on Model.
    void loginReguestCallback(const core::Amf& reply, const Http::CookieSet& cookies);
    void enterReguestCallback(const core::Amf& reply, const Http::CookieSet& cookies);
    void actionNoAdditionalDataCallback(const core::Amf& reply, const Http::CookieSet& cookies);

    // Network thread.
    void onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition) override;
    void onAmfReceived(const std::shared_ptr<core::Amf>& message, const std::shared_ptr<Session>& session,
                       const std::error_condition& condition) override;

    const std::string& email() const { return email_; }
    const std::string& shardCode() const { return shardCode_; }
    const std::optional<int64_t>& characterUid() const { return characterUid_; }
    // The character entered by the login, kept for the connection keeper's
    // re-entry.
    void setCharacterUid(int64_t uid) { characterUid_ = uid; }
    const Http::CookieSet& cookies() const { return cookies_; }

private:
    ScriptClient() = default;
    Callback bind(void (ScriptClient::*handler)(const core::Amf&, const Http::CookieSet&));

    std::string email_;
    std::string shardCode_;
    std::optional<int64_t> characterUid_;
    Http::CookieSet cookies_;
};

} // namespace Logic
} // namespace Network
} // namespace Vesku
