#include "data/loaders/AmfLoader.h"

#include "app/Locale.h"
#include "app/Logger.h"
#include "data/MobileVersions.h"
#include "data/Settings.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "platform/PlainAlert.h"
#include "screens/main/OpenUrl.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

AmfLoader::AmfLoader(std::string title) : AmfLoaderBase(std::move(title)) {}

void AmfLoader::initLoad()
{
    for (const StaticTables::Entry& entry : StaticTables::entries()) {
        const StaticTables::StoreFunction store = entry.store;
        addAmfFromFileName_NEW_0(buildAmfTableUrl(entry.key, false), entry.need,
                                 [store](const boost::any& result, const std::string& url) { store(result, url); });
    }
    if (registeredCount() != 0)
        World::instance().setEnterOnHold(true);
    AmfLoaderBase::initLoad();
}

void AmfLoader::finishLoad()
{
    World& world = World::instance();
    const MobileVersions& versions = world.getMobileVersions();
    const Settings& settings = world.getSettings();
    const std::string clientMin = versions.clientMin();
    const std::string clientCurrent = versions.clientCurrent();

    bool mandatory = false;
    Vesku::Network::AlertRequest alert;
    Vesku::Network::AlertRequest::Button update;
    update.text = localizeText("Обновить");
    update.style = "Green";
    update.closeAlert = false;
    // The address is read again at each click: the table may be newer.
    update.action = []() { openUrl(World::instance().getMobileVersions().clientURL()); };
    if (!clientMin.empty() && !compareVersions(clientVersion(), clientMin)) {
        const boost::optional<std::string>& text = settings.textUpdateNeed();
        alert.text = localizeText(text ? *text : std::string("Требуется обновить игру."));
        alert.buttons.push_back(update);
        mandatory = true;
    } else if (!clientCurrent.empty() && !compareVersions(clientVersion(), clientCurrent)) {
        const boost::optional<std::string>& text = settings.textUpdateMay();
        alert.text = localizeText(text ? *text : std::string("Вышло обновление игры."));
        alert.buttons.push_back(update);
        Vesku::Network::AlertRequest::Button cancel;
        cancel.text = localizeText("Отмена");
        cancel.style = "Red";
        cancel.action = []() { World::instance().setEnterOnHold(false); };
        alert.buttons.push_back(cancel);
    } else {
        world.setEnterOnHold(false);
        return;
    }
    world.setEnterOnHold(true);
    alert.title = localizeText("Информация");
    alert.keep = true;
    if (Vesku::Network::openAlert(alert))
        return;
    // No alert window takes the dialog. An optional update lets the player
    // in; a required one keeps the hold and still tells the player why the
    // game does not go on.
    if (!mandatory) {
        world.setEnterOnHold(false);
        return;
    }
    Vesku::Log::write(1, "Client update required", alert.text);
    platform::showPlainAlert(alert.title, alert.text);
}

const char* clientVersion() { return TARVENOR_VERSION; }

std::vector<int32_t> parseVersion(const std::string& version)
{
    std::vector<int32_t> numbers;
    auto convert = [&](const std::string& part) {
        const char* begin = part.c_str();
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(begin, &end, 10);
        if (end == begin || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
            return;
        numbers.push_back(int32_t(value));
    };
    size_t from = 0;
    while (from < version.size()) {
        const size_t point = version.find('.', from);
        if (point == std::string::npos) {
            convert(version.substr(from));
            break;
        }
        if (point > from)
            convert(version.substr(from, point - from));
        from = point + 1;
    }
    return numbers;
}

bool compareVersions(const std::string& a, const std::string& b)
{
    const std::vector<int32_t> x = parseVersion(a);
    const std::vector<int32_t> y = parseVersion(b);
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        if (x[i] > y[i])
            return true;
        if (x[i] < y[i])
            return false;
    }
    return true;
}
