#pragma once

#include "engine/CCSize.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace Vesku {
namespace Login {
struct Account;
}
} // namespace Vesku

namespace Modules {
namespace Login {

// A character's faction and gender: 1 and 2 each.
using Kind = int32_t;
using Gender = int32_t;

namespace Detail {

// The login controller as the login pages see it.
class FrameBase {
public:
    virtual ~FrameBase() = default;

    virtual bool isRussianLanguage() const = 0;

    // The account script's actions: each sends one request under the
    // controller's request guard.
    virtual void actionLogin(const std::string& email, const std::string& password) = 0;
    virtual void actionEnter(int32_t uid, const std::string& shardCode) = 0;
    virtual void actionEnter(const std::string& shardCode) = 0;
    virtual void actionAdminEnter(const std::string& nick, const std::string& login, const std::string& password,
                                  const std::string& shardCode) = 0;
    virtual void actionCreateUser(const std::string& nick, Kind kind, Gender gender, const std::string& shardCode) = 0;
    virtual void actionCreateAccount(const std::string& email, const std::string& password,
                                     const std::string& shardCode) = 0;
    virtual void actionCreateGuest(Kind kind, Gender gender, const std::string& shardCode) = 0;
    virtual void actionGuestPostRegister(const std::string& nick, const std::string& email,
                                         const std::string& password, const std::string& shardCode) = 0;
    virtual void actionMergeAccount(const std::string& email, const std::string& password,
                                    const std::string& shardCode) = 0;
    virtual void actionGetUsers(const std::string& email, const std::string& password,
                                const std::string& shardCode) = 0;
    virtual void actionChangePassword(const std::string& oldPassword, const std::string& newPassword,
                                      const std::string& shardCode) = 0;
    virtual void actionGetResetPasswordCode(const std::string& email, const std::string& shardCode) = 0;
    virtual void actionConfirmResetPasswordCode(const std::string& resetCode, const std::string& newPassword,
                                                const std::string& shardCode) = 0;

    // The page operations.
    virtual void showAuthenticationPage(bool autoLogin) = 0;
    virtual void tryAutoLogin(bool hidden) = 0;
    virtual void showUsersPage() = 0;
    virtual void showKindSelectPage() = 0;
    virtual void showCreateUserPage() = 0;
    virtual void showCreateAccountPage() = 0;
    virtual void showKindSelectForGuest() = 0;
    virtual void showGuestPage() = 0;
    virtual void showGuestRegistrationPage() = 0;
    virtual void showShardsPage() = 0;
    virtual void showGetResetPage() = 0;
    virtual void showConfirmResetPage() = 0;
    virtual void showManagePage() = 0;
    virtual void showGameSettingsPage() = 0;
    virtual void showMergePage() = 0;
    // Leaves the page on top; false when it cannot be left.
    virtual bool goBack() = 0;
    // Opens a web address in the system browser (http and https only).
    virtual void openUrl(const std::string& url) = 0;
    virtual void exitAccount() = 0;
    virtual void showServerError(const std::optional<std::string>& error) = 0;

    virtual const Vesku::Login::Account& getAuthenticationData() const = 0;
    virtual void setAuthenticationData(const Vesku::Login::Account& account) = 0;
    virtual bool isShardTest() const = 0;
    // True when the switch took effect at once, false while it waits for the
    // test shard list.
    virtual bool setIsShardTest(bool test) = 0;
    virtual bool getShowNews() const = 0;
    virtual void setShowNews(bool show) = 0;
    // The inner size of the page area.
    virtual cocos2d::CCSize getPageAreaSize() const = 0;

    virtual const std::string& getShardCode() const = 0;
    virtual void setShardCode(const std::string& code) = 0;
    virtual const std::string& getNick() const = 0;
    virtual void setNick(const std::string& nick) = 0;
    virtual const std::string& getEmail() const = 0;
    virtual void setEmail(const std::string& email) = 0;
    virtual const std::string& getPassword() const = 0;
    virtual void setPassword(const std::string& password) = 0;
    virtual const std::string& getExtraText() const = 0;
    virtual void setExtraText(const std::string& text) = 0;
    virtual const std::unordered_map<std::string, std::string>& getExtraParams() const = 0;
    virtual Kind getKind() const = 0;
    virtual void setKind(Kind kind) = 0;
    virtual Gender getGender() const = 0;
    virtual void setGender(Gender gender) = 0;
    virtual bool getRegistrationSent() const = 0;
    virtual void setRegistrationSent(bool sent) = 0;
    virtual bool getGuestMode() const = 0;
    virtual void setGuestMode(bool guest) = 0;
    // The password of the account that the Merge page moves in.
    virtual void setMergePassword(const std::string& password) = 0;
};

} // namespace Detail
} // namespace Login
} // namespace Modules
