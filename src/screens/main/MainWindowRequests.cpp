#include "screens/main/MainWindowRequests.h"

#include "data/FightResultVO.h"

namespace MainWindowRequests {
namespace {

std::function<int()>& stateSource()
{
    static std::function<int()> source;
    return source;
}

std::function<void()>& guestHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void()>& reLoginHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void(const FightResultVO&, float)>& fightResultsHandler()
{
    static std::function<void(const FightResultVO&, float)> handler;
    return handler;
}

std::function<void()>& settingsSyncHandler()
{
    static std::function<void()> handler;
    return handler;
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

void setReLoginHandler(std::function<void()> handler) { reLoginHandler() = std::move(handler); }

void reLogin()
{
    if (reLoginHandler())
        reLoginHandler()();
}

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

void clearHandlers()
{
    settingsSyncHandler() = nullptr;
    stateSource() = nullptr;
    guestHandler() = nullptr;
    reLoginHandler() = nullptr;
    fightResultsHandler() = nullptr;
}

} // namespace MainWindowRequests
