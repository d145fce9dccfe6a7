#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The character window "bag": the character's equipment, the bag and the
// equipment presets side by side.
class GUIPersWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPersWindow> create();

    GUIPersWindow();
    ~GUIPersWindow() override;

    // Sizes the window to the screen and makes room for its panels.
    void buildPanels();

    bool isPresetsMode() const { return presetsMode_; }
    bool isPersOpen() const { return persOpen_; }
    bool isBagOpen() const { return bagOpen_; }
    // The bag's cell grid refreshes its marks when the bag is open; a closed
    // bag builds its content again when it opens next.
    void refreshBagMarks();
    bool isBagBuilt() const { return bagBuilt_; }
    void setBagBuilt(bool built) { bagBuilt_ = built; }
    int32_t getBagMarkRefreshes() const { return bagMarkRefreshes_; }
    void setPanelsOpen(bool pers, bool bag)
    {
        persOpen_ = pers;
        bagOpen_ = bag;
    }

private:
    GUIWidgetPtr persPanel_;
    GUIWidgetPtr bagPanel_;
    GUIWidgetPtr presetsPanel_;
    bool presetsMode_ = false;
    std::string presetsText_;
    bool persOpen_ = true;
    bool bagOpen_ = true;
    bool bagBuilt_ = true;
    int32_t bagMarkRefreshes_ = 0;
};
