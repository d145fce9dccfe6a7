#include "screens/login/LoginFrame.h"

#include "core/Amf.h"
#include "data/World.h"
#include "gui/widgets/GUISimpleGear.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "player/UserVO.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/ConfirmResetPage.h"
#include "screens/login/CreateAccountPage.h"
#include "screens/login/CreateUserPage.h"
#include "screens/login/GameSettingsPage.h"
#include "screens/login/GetResetPage.h"
#include "screens/login/GuestPage.h"
#include "screens/login/GuestRegistrationPage.h"
#include "screens/login/KindSelectPage.h"
#include "screens/login/ManagePage.h"
#include "screens/login/MergePage.h"
#include "screens/login/ShardsPage.h"
#include "screens/login/UsersPage.h"

namespace Modules {
namespace Login {

using Vesku::Network::Logic::ScriptClient;

namespace loginactions_detail {

const std::string& defaultShardCode()
{
    return Vesku::Shard::Default::instance().defaultCode;
}

} // namespace loginactions_detail

bool Frame::isRequestRunning() const
{
    return busyIndicator && busyIndicator->isVisible();
}

bool Frame::runGuardedRequest(const std::function<void()>& job)
{
    // A second request while one runs is dropped and the busy state stays;
    // without the gear (no screen) nothing is sent and touch is not taken,
    // since no reply would ever give it back.
    if (!busyIndicator || busyIndicator->isVisible())
        return false;
    setTouchEnabled(false);
    busyIndicator->setVisible(true);
    if (job)
        job();
    return true;
}

void Frame::actionLogin(const std::string& email, const std::string& password)
{
    runGuardedRequest([&] { ScriptClient::instance().login(email, password); });
}

void Frame::actionEnter(int32_t uid, const std::string& shardCode)
{
    runGuardedRequest([&] { ScriptClient::instance().enter(account_.cookieSet, int64_t(uid), shardCode); });
}

void Frame::actionEnter(const std::string& shardCode)
{
    runGuardedRequest([&] {
        if (!account_.userAmfLongMap.empty()) {
            const core::Amf& first = account_.userAmfLongMap.begin()->second.record;
            World::instance().getUser().setKind(first["kind"].toInt());
        }
        ScriptClient::instance().enter(account_.cookieSet, std::nullopt, shardCode);
    });
}

void Frame::actionAdminEnter(const std::string& nick, const std::string& login, const std::string& password,
                             const std::string& shardCode)
{
    runGuardedRequest([&] { ScriptClient::instance().adminEnter(nick, login, password, shardCode); });
}

void Frame::actionCreateUser(const std::string& nick, Kind kind, Gender gender, const std::string& shardCode)
{
    runGuardedRequest(
        [&] { ScriptClient::instance().createUser(account_.cookieSet, nick, kind, gender, shardCode); });
}

void Frame::actionCreateAccount(const std::string& email, const std::string& password, const std::string& shardCode)
{
    runGuardedRequest([&] { ScriptClient::instance().createAccount(email, password, shardCode); });
}

void Frame::actionCreateGuest(Kind kind, Gender gender, const std::string& shardCode)
{
    runGuardedRequest([&] {
        if (!account_.guestShardCode)
            account_.guestShardCode = loginactions_detail::defaultShardCode();
        ScriptClient::instance().createGuest(kind, gender, shardCode);
    });
}

void Frame::actionGuestPostRegister(const std::string& nick, const std::string& email, const std::string& password,
                                    const std::string& shardCode)
{
    runGuardedRequest([&] {
        if (!account_.guestShardCode)
            account_.guestShardCode = loginactions_detail::defaultShardCode();
        ScriptClient::instance().guestPostRegister(account_.cookieSet, nick, email, password, shardCode);
    });
}

void Frame::actionMergeAccount(const std::string& email, const std::string& password, const std::string& shardCode)
{
    runGuardedRequest([&] { ScriptClient::instance().mergeAccount(email, password, shardCode); });
}

void Frame::actionGetUsers(const std::string& email, const std::string& password, const std::string& shardCode)
{
    runGuardedRequest([&] {
        // The only request whose login reply fills the Merge page: the
        // password it carried is the one the merge must send.
        setMergePassword(password);
        ScriptClient::instance().getUsers(Vesku::Network::Http::CookieSet(),
                                          {{"email", email}, {"password", password}}, shardCode);
    });
}

void Frame::actionChangePassword(const std::string& oldPassword, const std::string& newPassword,
                                 const std::string& shardCode)
{
    runGuardedRequest([&] { ScriptClient::instance().changePassword(oldPassword, newPassword, shardCode); });
}

void Frame::actionGetResetPasswordCode(const std::string& email, const std::string& shardCode)
{
    runGuardedRequest([&] { ScriptClient::instance().getResetPasswordCode(email, shardCode); });
}

void Frame::actionConfirmResetPasswordCode(const std::string& resetCode, const std::string& newPassword,
                                           const std::string& shardCode)
{
    runGuardedRequest(
        [&] { ScriptClient::instance().confirmResetPasswordCode(resetCode, newPassword, shardCode); });
}

void Frame::showAuthenticationPage(bool autoLogin)
{
    if (authenticationPage && authenticationPage->autoLoginMode != autoLogin) {
        authenticationPage->autoLoginMode = autoLogin;
        authenticationPage->updateWidgets();
    }
    pushPage(authenticationPage);
}

void Frame::showUsersPage()
{
    if (usersPage)
        usersPage->updateWidgets();
    pushPage(usersPage);
}

void Frame::showKindSelectPage()
{
    pushPage(kindSelectPage);
}

void Frame::showCreateUserPage()
{
    if (getGuestMode()) {
        actionCreateGuest(getKind(), getGender(),
                          account_.guestShardCode ? *account_.guestShardCode : loginactions_detail::defaultShardCode());
        return;
    }
    if (createUserPage)
        createUserPage->updateWidgets();
    pushPage(createUserPage);
}

void Frame::showCreateAccountPage()
{
    setGuestMode(false);
    pushPage(createAccountPage);
}

void Frame::showKindSelectForGuest()
{
    setGuestMode(true);
    showKindSelectPage();
}

void Frame::showGuestPage()
{
    if (guestPage)
        guestPage->updateWidgets();
    pushPage(guestPage);
    if (guestRegistrationRequested_)
        showGuestRegistrationPage();
}

void Frame::showGuestRegistrationPage()
{
    if (guestRegistrationPage)
        guestRegistrationPage->updateWidgets(std::string(), std::string(), std::string(), std::string());
    pushPage(guestRegistrationPage);
}

void Frame::showShardsPage()
{
    if (shardsPage)
        shardsPage->updateWidgets();
    pushPage(shardsPage);
}

void Frame::showGetResetPage()
{
    pushPage(getResetPage);
}

void Frame::showConfirmResetPage()
{
    pushPage(confirmResetPage);
}

void Frame::showManagePage()
{
    pushPage(managePage);
}

void Frame::showGameSettingsPage()
{
    pushPage(gameSettingsPage);
}

void Frame::showMergePage()
{
    pushPage(mergePage);
}

} // namespace Login
} // namespace Modules
