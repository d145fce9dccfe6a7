#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIBeltProgress;
class GUIBeltSwitcher;
class GUIItemCells;
class GUIListPanel;
class GUIShopButton;
class GUISpriteButton;

// The bar along the bottom edge of the game screen: chat button, belt
// switcher, the active belt's strip, the left slider, the moroks belt's strip
// (only with a moroks belt), the right slider, the active quick-access
// panel's strip, the panel switcher and the shop button. The sliders share
// the width between the strips; the hot strip's first ten cells answer the
// number keys (on the key press only).
class GUIBottomPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIBottomPanel> create();

    GUIBottomPanel();
    ~GUIBottomPanel() override;
    void init_construct() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    void rebuildBelts(bool autoFill);
    void rebuildLinked();
    void setBeltPlace(const std::string& place);
    void setLinkedPlace(const std::string& place);
    void placeSlider(const std::shared_ptr<GUISpriteButton>& slider, bool dragging, bool byUser);
    void updateHotStrip();
    void applyActiveBeltSource(const std::shared_ptr<GUIBeltSwitcher>& switcher, int32_t sourceType);
    // The modifier and hot-key handling of one key event: the scancode, the
    // key symbol, whether it is a press and whether it repeats.
    void handleKey(int32_t scancode, int32_t symbol, bool pressed, bool repeat);
    // The panel switcher follows the level gate of multiple link presets.
    void updatePanelSwitcher();

    // Entering the location (true) or the fight screen (false).
    void setShowBeltProgress(bool show);
    bool getShowBeltProgress() const { return showBeltProgress_; }
    bool isRebuildPending() const { return rebuildPending_; }
    // The belts rebuild at the next frame, once however often it is asked.
    void requestBeltRebuild() { rebuildPending_ = true; }
    int32_t getRebuildCount() const { return rebuildCount_; }

    const std::shared_ptr<GUISpriteButton>& getLeftSlider() const { return leftSlider_; }
    const std::shared_ptr<GUISpriteButton>& getRightSlider() const { return rightSlider_; }
    const std::shared_ptr<GUIBeltSwitcher>& getBeltSwitcher() const { return beltSwitcher_; }
    const std::shared_ptr<GUIBeltSwitcher>& getPanelSwitcher() const { return panelSwitcher_; }
    const std::shared_ptr<GUIListPanel>& getBeltList() const { return beltList_; }
    const std::shared_ptr<GUIListPanel>& getMoroksBeltList() const { return moroksBeltList_; }
    const std::shared_ptr<GUIListPanel>& getLinkedList() const { return linkedList_; }
    const std::shared_ptr<GUIItemCells>& getBeltCells() const { return beltCells_; }
    const std::shared_ptr<GUIItemCells>& getMoroksBeltCells() const { return moroksBeltCells_; }
    const std::shared_ptr<GUIItemCells>& getLinkedCells() const { return linkedCells_; }
    const std::shared_ptr<GUIBeltProgress>& getBeltProgress() const { return beltProgress_; }
    const std::shared_ptr<GUIBeltProgress>& getMoroksBeltProgress() const { return moroksBeltProgress_; }
    const std::shared_ptr<GUIShopButton>& getShopButton() const { return shopButton_; }
    const std::shared_ptr<GUISpriteButton>& getChatButton() const { return chatButton_; }
    float getCellWidth() const { return cellWidth_; }
    float getCellHeight() const { return cellHeight_; }
    bool isCtrlDown() const { return ctrlDown_; }
    bool isShiftDown() const { return shiftDown_; }
    bool isAltDown() const { return altDown_; }

private:
    void moveSlider(const std::shared_ptr<GUISpriteButton>& slider, float x);
    void fillStrip(GUIItemCells& cells, const std::string& place, bool inFight, bool placeholders);
    void updateStates();

    std::shared_ptr<GUISpriteButton> leftSlider_;
    std::shared_ptr<GUIBeltSwitcher> beltSwitcher_;
    std::shared_ptr<GUIBeltSwitcher> panelSwitcher_;
    std::shared_ptr<GUISpriteButton> rightSlider_;
    std::shared_ptr<GUIListPanel> beltList_;
    std::shared_ptr<GUIListPanel> moroksBeltList_;
    std::shared_ptr<GUIListPanel> linkedList_;
    std::shared_ptr<GUIItemCells> beltCells_;
    std::shared_ptr<GUIItemCells> moroksBeltCells_;
    std::shared_ptr<GUIItemCells> linkedCells_;
    std::shared_ptr<GUIBeltProgress> beltProgress_;
    std::shared_ptr<GUIBeltProgress> moroksBeltProgress_;
    std::shared_ptr<GUIShopButton> shopButton_;
    std::shared_ptr<GUISpriteButton> chatButton_;
    GUIFramePtr chatFrame_;
    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;
    bool showBeltProgress_ = true;
    bool rebuildPending_ = false;
    bool ctrlDown_ = false;
    bool shiftDown_ = false;
    bool altDown_ = false;
    int32_t rebuildCount_ = 0;
};
