#pragma once

#include "screens/login/LoginAccount.h"
#include "screens/login/LoginFrameBase.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace loginpagetest {

// The login controller as a page sees it, recording every call as one line
// ("actionEnter 5 s1") and keeping what the setters store.
class FakeFrameBase : public Modules::Login::Detail::FrameBase {
public:
    std::vector<std::string> calls;
    cocos2d::CCSize pageArea{1100.0f, 900.0f};
    Vesku::Login::Account account;
    std::string shardCode = "c1", nick, email, password, extraText;
    std::unordered_map<std::string, std::string> extraParams;
    Modules::Login::Kind kind = 0;
    Modules::Login::Gender gender = 0;
    bool registrationSent = false, guestMode = false, showNews = true, shardTest = false;

    void record(const std::string& line) { calls.push_back(line); }
    std::string last() const { return calls.empty() ? std::string() : calls.back(); }

    bool isRussianLanguage() const override { return true; }
    void actionLogin(const std::string& e, const std::string& p) override { record("actionLogin " + e + " " + p); }
    void actionEnter(int32_t uid, const std::string& code) override
    {
        record("actionEnter " + std::to_string(uid) + " " + code);
    }
    void actionEnter(const std::string& code) override { record("actionEnter " + code); }
    void actionAdminEnter(const std::string& n, const std::string& l, const std::string& p,
                          const std::string& c) override
    {
        record("actionAdminEnter " + n + " " + l + " " + p + " " + c);
    }
    void actionCreateUser(const std::string& n, Modules::Login::Kind k, Modules::Login::Gender g,
                          const std::string& c) override
    {
        record("actionCreateUser " + n + " " + std::to_string(k) + " " + std::to_string(g) + " " + c);
    }
    void actionCreateAccount(const std::string& e, const std::string& p, const std::string& c) override
    {
        record("actionCreateAccount " + e + " " + p + " " + c);
    }
    void actionCreateGuest(Modules::Login::Kind k, Modules::Login::Gender g, const std::string& c) override
    {
        record("actionCreateGuest " + std::to_string(k) + " " + std::to_string(g) + " " + c);
    }
    void actionGuestPostRegister(const std::string& n, const std::string& e, const std::string& p,
                                 const std::string& c) override
    {
        record("actionGuestPostRegister " + n + " " + e + " " + p + " " + c);
    }
    void actionMergeAccount(const std::string& e, const std::string& p, const std::string& c) override
    {
        record("actionMergeAccount " + e + " " + p + " " + c);
    }
    void actionGetUsers(const std::string& e, const std::string& p, const std::string& c) override
    {
        record("actionGetUsers " + e + " " + p + " " + c);
    }
    void actionChangePassword(const std::string& o, const std::string& n, const std::string& c) override
    {
        record("actionChangePassword " + o + " " + n + " " + c);
    }
    void actionGetResetPasswordCode(const std::string& e, const std::string& c) override
    {
        record("actionGetResetPasswordCode " + e + " " + c);
    }
    void actionConfirmResetPasswordCode(const std::string& r, const std::string& p, const std::string& c) override
    {
        record("actionConfirmResetPasswordCode " + r + " " + p + " " + c);
    }
    void showAuthenticationPage(bool a) override { record(std::string("showAuthenticationPage ") + (a ? "1" : "0")); }
    void tryAutoLogin(bool) override { record("tryAutoLogin"); }
    void showUsersPage() override { record("showUsersPage"); }
    void showKindSelectPage() override { record("showKindSelectPage"); }
    void showCreateUserPage() override { record("showCreateUserPage"); }
    void showCreateAccountPage() override { record("showCreateAccountPage"); }
    void showKindSelectForGuest() override { record("showKindSelectForGuest"); }
    void showGuestPage() override { record("showGuestPage"); }
    void showGuestRegistrationPage() override { record("showGuestRegistrationPage"); }
    void showShardsPage() override { record("showShardsPage"); }
    void showGetResetPage() override { record("showGetResetPage"); }
    void showConfirmResetPage() override { record("showConfirmResetPage"); }
    void showManagePage() override { record("showManagePage"); }
    void showGameSettingsPage() override { record("showGameSettingsPage"); }
    void showMergePage() override { record("showMergePage"); }
    bool goBack() override
    {
        record("goBack");
        return true;
    }
    void openUrl(const std::string& url) override { record("openUrl " + url); }
    void exitAccount() override { record("exitAccount"); }
    void showServerError(const std::optional<std::string>& e) override { record("showServerError " + e.value_or("")); }
    const Vesku::Login::Account& getAuthenticationData() const override { return account; }
    void setAuthenticationData(const Vesku::Login::Account& a) override { account = a; }
    bool isShardTest() const override { return shardTest; }
    bool setIsShardTest(bool t) override
    {
        shardTest = t;
        return true;
    }
    bool getShowNews() const override { return showNews; }
    void setShowNews(bool s) override { showNews = s; }
    cocos2d::CCSize getPageAreaSize() const override { return pageArea; }
    const std::string& getShardCode() const override { return shardCode; }
    void setShardCode(const std::string& c) override
    {
        record("setShardCode " + c);
        shardCode = c;
    }
    const std::string& getNick() const override { return nick; }
    void setNick(const std::string& n) override { nick = n; }
    const std::string& getEmail() const override { return email; }
    void setEmail(const std::string& e) override { email = e; }
    const std::string& getPassword() const override { return password; }
    void setPassword(const std::string& p) override { password = p; }
    const std::string& getExtraText() const override { return extraText; }
    void setExtraText(const std::string& t) override { extraText = t; }
    const std::unordered_map<std::string, std::string>& getExtraParams() const override { return extraParams; }
    Modules::Login::Kind getKind() const override { return kind; }
    void setKind(Modules::Login::Kind k) override
    {
        record("setKind " + std::to_string(k));
        kind = k;
    }
    Modules::Login::Gender getGender() const override { return gender; }
    void setGender(Modules::Login::Gender g) override
    {
        record("setGender " + std::to_string(g));
        gender = g;
    }
    bool getRegistrationSent() const override { return registrationSent; }
    void setRegistrationSent(bool s) override { registrationSent = s; }
    bool getGuestMode() const override { return guestMode; }
    void setGuestMode(bool g) override
    {
        record(std::string("setGuestMode ") + (g ? "1" : "0"));
        guestMode = g;
    }
    void setMergePassword(const std::string&) override { record("setMergePassword"); }
};

} // namespace loginpagetest
