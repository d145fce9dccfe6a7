#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

class GUIBag;
class GUIUserInfo;

// The character window "bag": the character panel and the bag side by side
// (either can be hidden, never both through the window's own switches), or
// the character panel and the equipment presets in presets mode. Which
// halves show follows the account's "globalSettings".
class GUIPersWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPersWindow> create();

    GUIPersWindow();
    ~GUIPersWindow() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onOpen() override;
    void onClose() override;

    // Sizes the window to the screen and builds its panels anew.
    void buildPanels();
    // Opens and closes the panels by the mode and the two flags.
    void updatePanelsVisibility();
    // Records the mode and the preset place; an open window shows it at once.
    void setPresetsMode(bool presetsMode, const std::string& place);

    const std::shared_ptr<GUIBag>& getBag() const { return bag_; }
    const std::shared_ptr<GUIUserInfo>& getUserInfo() const { return userInfo_; }
    bool isPresetsMode() const { return presetsMode_; }
    const std::string& getPresetPlace() const { return presetPlace_; }
    bool isPersOpen() const { return persOpen_; }
    bool isBagOpen() const { return bagOpen_; }
    // The bag's cell grid refreshes its marks when the bag is open; a closed
    // bag builds its content again when it opens next.
    void refreshBagMarks();
    bool isBagBuilt() const;
    void setBagBuilt(bool built);
    int32_t getBagMarkRefreshes() const { return bagMarkRefreshes_; }
    void setPanelsOpen(bool pers, bool bag)
    {
        persOpen_ = pers;
        bagOpen_ = bag;
    }

private:
    // The "switch" of the bag's character button ("pers") or the character
    // panel's bag button ("bag").
    void switchPanel(const std::string& which);

    std::shared_ptr<GUIUserInfo> userInfo_;
    std::shared_ptr<GUIBag> bag_;
    GUIWidgetPtr presetsPanel_;
    bool presetsMode_ = false;
    std::string presetPlace_;
    bool persOpen_ = true;
    bool bagOpen_ = true;
    bool bagBuilt_ = true;
    int32_t bagMarkRefreshes_ = 0;
};
