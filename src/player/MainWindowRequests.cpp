#include "player/MainWindowRequests.h"

#include "data/FightResultVO.h"
#include "network/NetworkAlert.h"

namespace MainWindowRequests {
namespace {

// The handlers outlive every static: the main window, which may be
// destroyed with World at program exit, clears them on its way out.

std::function<int()>& stateSource()
{
    static auto* source = new std::function<int()>;
    return *source;
}

std::function<void()>& guestHandler()
{
    static auto* handler = new std::function<void()>;
    return *handler;
}

std::function<void(const FightResultVO&, float)>& fightResultsHandler()
{
    static auto* handler = new std::function<void(const FightResultVO&, float)>;
    return *handler;
}

std::function<void(int32_t)>& storeOfferHandler()
{
    static auto* handler = new std::function<void(int32_t)>;
    return *handler;
}

std::function<void()>& settingsSyncHandler()
{
    static auto* handler = new std::function<void()>;
    return *handler;
}

} // namespace

void setStateSource(std::function<int()> source) { stateSource() = std::move(source); }

int state() { return stateSource() ? stateSource()() : -1; }

void setGuestRegistrationHandler(std::function<void()> handler) { guestHandler() = std::move(handler); }

void showGuestRegistrationWindow()
{
    if (guestHandler())
        guestHandler()();
}

// The connection keeper asks for the re-login too: the one handler lives
// with the network layer.
void setReLoginHandler(std::function<void()> handler) { Vesku::Network::setReLoginHandler(std::move(handler)); }

void reLogin() { Vesku::Network::reLogin(); }

void setFightResultsHandler(std::function<void(const FightResultVO&, float)> handler)
{
    fightResultsHandler() = std::move(handler);
}

void showFightResults(const FightResultVO& result, float showNow)
{
    if (fightResultsHandler())
        fightResultsHandler()(result, showNow);
}

void setSettingsSyncHandler(std::function<void()> handler) { settingsSyncHandler() = std::move(handler); }

void syncSettingsWithStored()
{
    if (settingsSyncHandler())
        settingsSyncHandler()();
}

void setStoreOfferHandler(std::function<void(int32_t)> handler) { storeOfferHandler() = std::move(handler); }

void openGlobalStoreOffer(int32_t itemTplId)
{
    if (storeOfferHandler())
        storeOfferHandler()(itemTplId);
}

void clearHandlers()
{
    settingsSyncHandler() = nullptr;
    storeOfferHandler() = nullptr;
    stateSource() = nullptr;
    guestHandler() = nullptr;
    Vesku::Network::setReLoginHandler(nullptr);
    fightResultsHandler() = nullptr;
}

} // namespace MainWindowRequests
