#pragma once

#include <cstdint>
#include <functional>

class FightResultVO;

// What the player model asks of the main window. The main window installs the
// handlers when it is built; without a handler the window does not exist and
// the request does nothing (the model has changed all the same).
namespace MainWindowRequests {

// The main window's screen state; -1 without a main window.
constexpr int FightState = 5;
void setStateSource(std::function<int()> source);
int state();

// Centres and opens the guest registration window.
void setGuestRegistrationHandler(std::function<void()> handler);
void showGuestRegistrationWindow();

// The re-login alert's action after the session reset: the main window ends
// the program or returns to the login screen.
void setReLoginHandler(std::function<void()> handler);
void reLogin();

// Shows the result in the fight-results window with the show-now argument.
void setFightResultsHandler(std::function<void(const FightResultVO&, float)> handler);
void showFightResults(const FightResultVO& result, float showNow);


// The settings window's main page takes the stored "globalSettings": a flag
// missing there is written from its checkbox, a stored one sets the checkbox.
void setSettingsSyncHandler(std::function<void()> handler);
void syncSettingsWithStored();

// Opens the global store on the shop offer of the item template, after the
// main window's feature gate for "store".
void setStoreOfferHandler(std::function<void(int32_t itemTplId)> handler);
void openGlobalStoreOffer(int32_t itemTplId);

// Drops every handler (the main window is gone).
void clearHandlers();

} // namespace MainWindowRequests
