#include "screens/login/LoginFrame.h"

#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/MarkupEscape.h"
#include "data/LoadController.h"
#include "data/LoadItemInterface.h"
#include "data/World.h"
#include "gui/windows/GUIAlert.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "platform/WritableFolder.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "resources/StringUtils.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/LoadingPage.h"
#include "screens/main/MainGUI.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace Modules {
namespace Login {

namespace loginload_detail {

constexpr size_t kFailedUrlsKept = 5;
constexpr size_t kFailedUrlTail = 33;

// The last bytes of a text, starting on a UTF-8 character boundary.
std::string utf8Tail(const std::string& text, size_t bytes)
{
    size_t start = text.size() - bytes;
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        ++start;
    return text.substr(start);
}

bool readSettings(core::Amf& document)
{
    std::ifstream in(LocalSettings::filePath(), std::ios::binary);
    if (!in)
        return false;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX))
        return false;
    return document.decode(bytes.data(), int32_t(bytes.size())) == int32_t(bytes.size());
}

} // namespace loginload_detail

bool Frame::readNeedToClearCache()
{
    core::Amf document;
    if (!loginload_detail::readSettings(document))
        return false;
    const core::Amf* data = document.isArray() ? document.find("data") : nullptr;
    const core::Amf* value = data && data->isArray() ? data->find("needToClearCache") : nullptr;
    if (!value) {
        LocalSettings::clearNeedToClearCache();
        return false;
    }
    if (value->isBool())
        return value->toBool();
    if (value->isInt())
        return value->intValue() != 0;
    if (value->isDouble())
        return value->doubleValue() != 0.0;
    if (value->isString())
        return std::strtol(value->str().c_str(), nullptr, 10) != 0;
    return false;
}

void Frame::rememberFailedUrl(std::deque<std::string>& urls, const std::string& url)
{
    if (std::find(urls.begin(), urls.end(), url) != urls.end())
        return;
    urls.push_front(url);
    while (urls.size() > loginload_detail::kFailedUrlsKept)
        urls.pop_back();
}

std::string Frame::failedUrlsText(const std::deque<std::string>& urls)
{
    std::string text;
    for (auto it = urls.rbegin(); it != urls.rend(); ++it) {
        text += "\n";
        if (it->size() <= loginload_detail::kFailedUrlTail)
            text += *it;
        else
            text += "..." + loginload_detail::utf8Tail(*it, loginload_detail::kFailedUrlTail);
    }
    return text;
}

void Frame::onEnterReply(const EventParams& params)
{
    const auto event = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionEnter>>(params, "event", nullptr);
    updateAuthenticationPage(true);
    if (!event)
        return;
    if (!event->status()) {
        showServerError(event->error());
        return;
    }
    const core::Amf* email = Vesku::Login::Detail::present(event->record, "email");
    account_.email = email ? email->toString() : std::string();
    account_.mergeCookies(event->cookies);

    if (readNeedToClearCache()) {
        LocalSettings::getCacheOnSd();
        removeDirectoryTree(platform::writableFolder() + "cache/");
        LocalSettings::clearNeedToClearCache();
    }
    // Without a usable index the cache starts again from the bundle's
    // precache.
    ResourceManager::instance().fileCache().load();

    saveAuthentication();
    pushPage(loadingPage);

    auto& script = Vesku::Network::Logic::ScriptClient::instance();
    script.setCookieSet(account_.cookieSet);
    if (!script.characterUid()) {
        const core::Amf* cid = Vesku::Login::Detail::present(event->record, "cid");
        script.setCharacterUid(cid ? cid->toInt() : 0);
    }
    if (const auto& gui = World::instance().getMainGui())
        gui->setGuestRegistration(false);
    guestRegistrationRequested_ = false;
    World::instance().setLoginLoadView(loadingPage);
    World::instance().onLoginButton();
}

void Frame::onLoadFailed(const EventParams& params)
{
    World& world = World::instance();
    bool canRetry = false;
    if (const auto& loader = world.dataLoader()) {
        loader->unsubscribeAll();
        if (const auto& step = loader->current())
            canRetry = step->retry();
    }
    ResourceManager::instance().cancelDownloads();

    std::weak_ptr<Frame> weak = std::static_pointer_cast<Frame>(selfFramePtr());
    auto button = [weak](const std::string& text, const std::string& style, void (Frame::*job)()) {
        GUIAlertButtonWithTag b(text, style, 0, true);
        b.onClick = [weak, job] {
            // The kept alert goes first, so that whatever the job reports
            // is not held back by it.
            if (const auto& gui = World::instance().getMainGui())
                if (const auto& alert = gui->getAlert())
                    alert->close();
            if (auto frame = weak.lock())
                (frame.get()->*job)();
        };
        return b;
    };
    GUIAlertButtons buttons;
    if (canRetry) {
        appendAlertButton(buttons, button(localizeText("Повторить"), "Green", &Frame::retryLoading));
        appendAlertButton(buttons, button(localizeText("Отмена"), "Red", &Frame::resetLoginScreen));
    } else {
        world.setDataLoader(nullptr);
        appendAlertButton(buttons, button(localizeText("OK"), "Green", &Frame::resetLoginScreen));
    }

    rememberFailedUrl(failedLoadUrls_, getAnyValue<std::string>(params, "url", std::string()));
    const std::error_condition condition = getAnyValue<std::error_condition>(params, "error_condition", {});
    // The file names come from the server and the messages from the system:
    // they show as written, none of their brackets becomes markup.
    const std::string text = "\n" + localizeText("Описание ошибки") + ": " + escapeMarkup(condition.message()) +
                             "\n" + localizeText("Код ошибки") + ": " +
                             escapeMarkup("(" + std::string(condition.category().name()) + ", " +
                                          std::to_string(condition.value()) + ")") +
                             "\n" + localizeText("Не удалось загрузить файлы") + ":" +
                             escapeMarkup(failedUrlsText(failedLoadUrls_));
    if (const auto& gui = world.getMainGui())
        gui->showAlert(localizeText("Ошибка загрузки"), text, buttons, true, false, nullptr);
}

} // namespace Login
} // namespace Modules
