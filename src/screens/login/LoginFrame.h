#pragma once

#include "gui/core/GUIFrame.h"
#include "screens/login/LoginAccount.h"
#include "screens/login/LoginFrameBase.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

class GUILabel;
class GUISimpleGear;
class GUIWebWindow;
namespace Gui {
namespace Default {
namespace Button {
namespace Detail {
class ButtonWithTextImplFrame;
}
} // namespace Button
} // namespace Default
} // namespace Gui

namespace Modules {
namespace Login {

namespace Page {
class PageBase;
namespace Loading {
class Frame;
}
namespace Authentication {
class Frame;
}
namespace Users {
class Frame;
}
namespace KindSelect {
class Frame;
}
namespace CreateUser {
class Frame;
}
namespace CreateAccount {
class Frame;
}
namespace Guest {
class Frame;
}
namespace GuestRegistration {
class Frame;
}
namespace Shards {
class Frame;
}
namespace GetReset {
class Frame;
}
namespace ConfirmReset {
class Frame;
}
namespace Manage {
class Frame;
}
namespace GameSettings {
class Frame;
}
namespace Merge {
class Frame;
}
} // namespace Page

// The login controller: the login screen with its pages and page stack, the
// account record, every account-script request (one at a time, under the
// request guard) and the handling of the script's replies, the automatic
// login and the start of the data load after a granted enter.
class Frame : public GUIFrame, public Detail::FrameBase {
public:
    // The guest registration flag is the main window's, handed over here.
    // Subscribes to 277, 278, 279, 17 and 280 on Model.
    static std::shared_ptr<Frame> create(bool guestRegistration);

    explicit Frame(bool guestRegistration);
    ~Frame() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void clientUpdate(float dt) override;

    // Builds the screen and every page, then starts the automatic login.
    void setupWidgets();

    // FrameBase.
    bool isRussianLanguage() const override;
    void actionLogin(const std::string& email, const std::string& password) override;
    void actionEnter(int32_t uid, const std::string& shardCode) override;
    void actionEnter(const std::string& shardCode) override;
    void actionAdminEnter(const std::string& nick, const std::string& login, const std::string& password,
                          const std::string& shardCode) override;
    void actionCreateUser(const std::string& nick, Kind kind, Gender gender, const std::string& shardCode) override;
    void actionCreateAccount(const std::string& email, const std::string& password,
                             const std::string& shardCode) override;
    void actionCreateGuest(Kind kind, Gender gender, const std::string& shardCode) override;
    void actionGuestPostRegister(const std::string& nick, const std::string& email, const std::string& password,
                                 const std::string& shardCode) override;
    void actionMergeAccount(const std::string& email, const std::string& password,
                            const std::string& shardCode) override;
    void actionGetUsers(const std::string& email, const std::string& password, const std::string& shardCode) override;
    void actionChangePassword(const std::string& oldPassword, const std::string& newPassword,
                              const std::string& shardCode) override;
    void actionGetResetPasswordCode(const std::string& email, const std::string& shardCode) override;
    void actionConfirmResetPasswordCode(const std::string& resetCode, const std::string& newPassword,
                                        const std::string& shardCode) override;
    void showAuthenticationPage(bool autoLogin) override;
    void tryAutoLogin(bool hidden) override;
    void showUsersPage() override;
    void showKindSelectPage() override;
    void showCreateUserPage() override;
    void showCreateAccountPage() override;
    void showKindSelectForGuest() override;
    void showGuestPage() override;
    void showGuestRegistrationPage() override;
    void showShardsPage() override;
    void showGetResetPage() override;
    void showConfirmResetPage() override;
    void showManagePage() override;
    void showGameSettingsPage() override;
    void showMergePage() override;
    const Vesku::Login::Account& getAuthenticationData() const override { return account_; }
    void setAuthenticationData(const Vesku::Login::Account& account) override { account_ = account; }
    bool isShardTest() const override;
    bool setIsShardTest(bool test) override;
    bool getShowNews() const override { return showNews_; }
    void setShowNews(bool show) override { showNews_ = show; }
    cocos2d::CCSize getPageAreaSize() const override;
    const std::string& getShardCode() const override { return shardCode_; }
    void setShardCode(const std::string& code) override { shardCode_ = code; }
    const std::string& getNick() const override { return nick_; }
    void setNick(const std::string& nick) override { nick_ = nick; }
    const std::string& getEmail() const override { return email_; }
    void setEmail(const std::string& email) override { email_ = email; }
    const std::string& getPassword() const override { return password_; }
    void setPassword(const std::string& password) override { password_ = password; }
    const std::string& getExtraText() const override { return extraText_; }
    void setExtraText(const std::string& text) override { extraText_ = text; }
    const std::unordered_map<std::string, std::string>& getExtraParams() const override { return extraParams_; }
    Kind getKind() const override { return kind_; }
    void setKind(Kind kind) override { kind_ = kind; }
    Gender getGender() const override { return gender_; }
    void setGender(Gender gender) override { gender_ = gender; }
    bool getRegistrationSent() const override { return registrationSent_; }
    void setRegistrationSent(bool sent) override { registrationSent_ = sent; }
    bool getGuestMode() const override { return guestMode_; }
    void setGuestMode(bool guest) override { guestMode_ = guest; }
    void setMergePassword(const std::string& password) override { mergePassword_ = password; }
    bool goBack() override;
    void openUrl(const std::string& url) override;
    void exitAccount() override;
    void showServerError(const std::optional<std::string>& error) override;

    // The request guard: with the busy gear hidden, touch off, the gear shown
    // and the job run; otherwise the job is dropped. False when dropped.
    bool runGuardedRequest(const std::function<void()>& job);
    bool isRequestRunning() const;

    void pushPage(const std::shared_ptr<Page::PageBase>& page);
    void updatePageTitle();
    // Writes the account record (an empty one is never written).
    void saveAuthentication();
    void removeAuthenticationFile();
    // A page of the default shard's information site, in the browser.
    void openInfoPage(const std::string& path, bool flag);
    // The jobs of the load failure alert.
    void retryLoading();
    void resetLoginScreen();

    bool getGuestRegistration() const { return guestRegistrationRequested_; }
    void setGuestRegistration(bool flag) { guestRegistrationRequested_ = flag; }
    bool isAutoLoginPending() const { return autoLoginPending_; }
    const std::string& getMergePassword() const { return mergePassword_; }
    const std::deque<std::shared_ptr<Page::PageBase>>& pageStack() const { return pages_; }
    const std::deque<std::string>& failedLoadUrls() const { return failedLoadUrls_; }

    // The process-wide test-shard mode: which shard list the client uses.
    static bool testShardList();
    static void setTestShardList(bool enabled);

    // The failed-address list of the load failure alert: at most five
    // distinct addresses, newest first.
    static void rememberFailedUrl(std::deque<std::string>& urls, const std::string& url);
    // One line per address, oldest first, each cut to "..." and its last 33
    // bytes (on a UTF-8 boundary) when longer.
    static std::string failedUrlsText(const std::deque<std::string>& urls);
    // "needToClearCache" of the local settings read as a flag; writes false
    // when the key is missing; false when the file is unreadable.
    static bool readNeedToClearCache();

    // The screen.
    std::shared_ptr<GUIFrame> mainColumn;
    std::shared_ptr<GUIFrame> backWindow;
    std::shared_ptr<GUIFrame> pageContainer;
    std::shared_ptr<GUILabel> pageTitleLabel;
    std::shared_ptr<GUIFrame> infoButtonsRow;
    std::shared_ptr<GUISimpleGear> busyIndicator;
    std::shared_ptr<GUIWebWindow> webWindow;
    // The pages, in the order the screen builds them.
    std::shared_ptr<Page::Loading::Frame> loadingPage;
    std::shared_ptr<Page::Authentication::Frame> authenticationPage;
    std::shared_ptr<Page::Users::Frame> usersPage;
    std::shared_ptr<Page::KindSelect::Frame> kindSelectPage;
    std::shared_ptr<Page::CreateUser::Frame> createUserPage;
    std::shared_ptr<Page::CreateAccount::Frame> createAccountPage;
    std::shared_ptr<Page::Guest::Frame> guestPage;
    std::shared_ptr<Page::GuestRegistration::Frame> guestRegistrationPage;
    std::shared_ptr<Page::Shards::Frame> shardsPage;
    std::shared_ptr<Page::GetReset::Frame> getResetPage;
    std::shared_ptr<Page::ConfirmReset::Frame> confirmResetPage;
    std::shared_ptr<Page::Manage::Frame> managePage;
    std::shared_ptr<Page::GameSettings::Frame> gameSettingsPage;
    std::shared_ptr<Page::Merge::Frame> mergePage;
    // The information buttons (News, Forum, About), empty for a launcher
    // start.
    std::vector<std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>> infoButtons;

private:
    std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>
    createInfoButton(int32_t width, const std::string& text, const std::string& path, const std::string& tileset,
                     bool flag);
    template <class PageClass>
    void addPage(std::shared_ptr<PageClass>& member, const std::string& title);

    void finishRequest();
    void onNetworkError(const EventParams& params);
    void onLoginReply(const EventParams& params);
    void onEnterReply(const EventParams& params);
    void onNoDataReply(const EventParams& params);
    void onLoadFailed(const EventParams& params);
    void prepareMerge(const Vesku::Login::Event::ActionLogin& reply);
    void openAlert(const std::string& title, const std::string& text);
    // Reads the saved file into the record; true when loaded.
    bool loadAuthentication();
    void updateAuthenticationPage(bool clearHidden);

    bool guestRegistrationRequested_ = false;
    bool showNews_ = true;
    bool autoLoginPending_ = false;
    std::deque<std::shared_ptr<Page::PageBase>> pages_;
    Vesku::Login::Account account_;
    std::string nick_;
    std::string email_;
    std::string password_;
    std::string extraText_;
    std::unordered_map<std::string, std::string> extraParams_;
    Kind kind_ = 0;
    Gender gender_ = 0;
    bool registrationSent_ = false;
    bool guestMode_ = false;
    std::string shardCode_;
    std::string mergePassword_;
    std::deque<std::string> failedLoadUrls_;
};

} // namespace Login
} // namespace Modules
