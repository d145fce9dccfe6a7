#include "screens/login/LoginFrame.h"

#include "app/Locale.h"
#include "app/Logger.h"
#include "app/ShellState.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/LoadController.h"
#include "data/World.h"
#include "network/CommandLineValues.h"
#include "network/CrossShard.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/LoadingPage.h"

#include <algorithm>

namespace Modules {
namespace Login {

using Vesku::Network::Logic::ScriptClient;

void Frame::tryAutoLogin(bool hidden)
{
    std::string& token = ShellState::loginToken;
    const bool launcher = !commandLineGameDomain.empty() && !commandLineUser.empty();
    auto showHiddenAuthentication = [this, hidden] {
        if (authenticationPage) {
            authenticationPage->pageHidden = hidden;
            authenticationPage->updateWidgets();
        }
        showAuthenticationPage(true);
    };
    if (!token.empty()) {
        if (isShardTest()) {
            setIsShardTest(false);
            return;
        }
        const std::string sent = token;
        runGuardedRequest([&] {
            ScriptClient::instance().checkCrossProjectToken(sent);
            showHiddenAuthentication();
        });
        // The token is good for one use, sent or not.
        token.clear();
        if (!launcher)
            return;
    }
    if (launcher) {
        const Vesku::Network::Http::Cookie user{"user", commandLineUser};
        account_.cookieSet.erase(user);
        account_.cookieSet.insert(user);
        if (!commandLineAccount.empty()) {
            const Vesku::Network::Http::Cookie accountCookie{"account", commandLineAccount};
            account_.cookieSet.erase(accountCookie);
            account_.cookieSet.insert(accountCookie);
        }
        runGuardedRequest([this] {
            ScriptClient::instance().enter(account_.cookieSet, std::nullopt,
                                           Vesku::Shard::Default::instance().defaultCode);
        });
        return;
    }
    if (!loadAuthentication()) {
        showAuthenticationPage(false);
        return;
    }
    const std::string code =
        account_.guestShardCode ? *account_.guestShardCode : Vesku::Shard::Default::instance().defaultCode;
    const auto& shards = Vesku::Shard::Default::instance().shards;
    if (shards.find(code) != shards.end()) {
        runGuardedRequest([&] {
            ScriptClient::instance().getUsers(account_.cookieSet, {}, code);
            showHiddenAuthentication();
        });
    }
    autoLoginPending_ = false;
}

bool Frame::loadAuthentication()
{
    const AuthenticationFile::ReadResult read = AuthenticationFile::read(AuthenticationFile::path());
    if (read.status == AuthenticationFile::ReadResult::Unreadable) {
        autoLoginPending_ = false;
        return false;
    }
    if (read.status == AuthenticationFile::ReadResult::WrongVersion) {
        autoLoginPending_ = false;
        removeAuthenticationFile();
        return false;
    }
    setAuthenticationData(read.account);
    if (read.isShardTest && !setIsShardTest(*read.isShardTest))
        return false;
    ScriptClient::instance().setCookieSet(account_.cookieSet);
    return true;
}

void Frame::saveAuthentication()
{
    if (account_.isEmpty()) {
        AuthenticationFile::log("authentication.amf save EMPTY",
                                   safeFormat("Modules::Login::Frame::%1% loginAccount = %2%", "operator()",
                                              account_.describe()));
        return;
    }
    const core::Amf document = AuthenticationFile::document(account_, isShardTest());
    VeskuServer::instance().accountEmail = account_.email;
    AuthenticationFile::log("authentication.amf save DUMP",
                               safeFormat("Modules::Login::Frame::%1% %2%", "operator()",
                                          AuthenticationFile::masked(document).logText()));
    const std::string file = AuthenticationFile::path();
    if (!AuthenticationFile::write(document, file))
        AuthenticationFile::log("authentication.amf save FAIL",
                                   safeFormat("Modules::Login::Frame::%1% FAIL save amf to %2%", "operator()", file));
    ScriptClient::instance().setCookieSet(account_.cookieSet);
}

void Frame::removeAuthenticationFile()
{
    const bool removed = AuthenticationFile::remove(AuthenticationFile::path());
    AuthenticationFile::log("authentication.amf REMOVE",
                               safeFormat("Modules::Login::Frame::%1% result = %2%", "operator()", removed ? 1 : 0));
}

bool Frame::setIsShardTest(bool test)
{
    std::weak_ptr<Frame> weak = std::static_pointer_cast<Frame>(selfFramePtr());
    if (test && !isShardTest()) {
        CrossShard::instance().requestShardList(CrossShard::Test, [weak] {
            auto frame = weak.lock();
            if (!frame)
                return;
            setTestShardList(true);
            frame->setShardCode(Vesku::Shard::Default::instance().defaultCode);
            if (frame->authenticationPage && frame->authenticationPage->onShardsChanged)
                frame->authenticationPage->onShardsChanged();
            if (frame->autoLoginPending_)
                frame->tryAutoLogin(true);
        });
        return false;
    }
    setTestShardList(test);
    setShardCode(Vesku::Shard::Default::instance().defaultCode);
    if (authenticationPage && authenticationPage->onShardsChanged)
        authenticationPage->onShardsChanged();
    return true;
}

void Frame::exitAccount()
{
    std::weak_ptr<Frame> weak = std::static_pointer_cast<Frame>(selfFramePtr());
    auto job = [weak] {
        auto frame = weak.lock();
        if (!frame)
            return;
        frame->setAuthenticationData(Vesku::Login::Account());
        frame->removeAuthenticationFile();
        frame->showAuthenticationPage(false);
    };
    CrossShard::instance().requestShardList(isShardTest() ? CrossShard::Test : CrossShard::Main, job);
}

void Frame::openInfoPage(const std::string& path, bool)
{
    const auto& list = Vesku::Shard::Default::instance();
    const auto it = list.shards.find(list.defaultCode);
    if (it == list.shards.end())
        return;
    // The info domain serves the account script over HTTPS as well.
    openUrl(safeFormat("https://%s%s", it->second.infoDomain(), path));
}

void Frame::retryLoading()
{
    const auto& loader = World::instance().dataLoader();
    if (!loader)
        return;
    loader->subscribe();
    loader->startCurrentStep();
}

void Frame::resetLoginScreen()
{
    std::deque<std::string>().swap(failedLoadUrls_);
    if (loadingPage && pageContainer)
        pageContainer->removeWidget(loadingPage, false);
    if (loadingPage) {
        auto it = std::find(pages_.begin(), pages_.end(), std::static_pointer_cast<Page::PageBase>(loadingPage));
        if (it != pages_.end())
            pages_.erase(it);
    }
    loadingPage = Page::Loading::Frame::create(this, localizeText("Загрузка"));
    loadingPage->setVisible(false);
    if (pageContainer)
        pageContainer->addWidget(loadingPage, 0, 0.0f);
    autoLoginPending_ = true;
    tryAutoLogin(true);
}

} // namespace Login
} // namespace Modules
