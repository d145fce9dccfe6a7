#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The backpack-overload window "bagBoostWindow", offering the boost item the
// server names.
class GUIBagBoostWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBagBoostWindow> create();

    GUIBagBoostWindow();

    int32_t getBoostItemTplId() const { return boostItemTplId_; }

    // Stands between the player and the area link while the backpack is too
    // full: the boost item with buy, use and decline (when the settings name
    // one) and the text; the link is followed afterwards.
    static void openWithData(GUIBagBoostWindow* window, int32_t areaLinkId);
    // Drops the content of the last opening.
    void reset();

    int32_t getPendingAreaLinkId() const { return pendingLinkId_; }
    const GUIWidgetPtr& getItemCell() const { return itemCell_; }
    const GUIWidgetPtr& getTextLabel() const { return text_; }
    const GUIWidgetPtr& getBuyButton() const { return buyButton_; }
    const GUIWidgetPtr& getUseButton() const { return useButton_; }
    const GUIWidgetPtr& getDeclineButton() const { return cancelButton_; }
    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const GUIFramePtr& getButtonRow() const { return buttonRow_; }

private:
    int32_t pendingLinkId_ = 0;
    GUIFramePtr contentFrame_;
    GUIFramePtr buttonRow_;
    int32_t boostItemTplId_ = 0;
    int32_t itemIndex_ = -1;
    int32_t count_ = 0;
    GUIWidgetPtr text_;
    GUIWidgetPtr itemCell_;
    GUIWidgetPtr price_;
    GUIWidgetPtr buyButton_;
    GUIWidgetPtr useButton_;
    GUIWidgetPtr cancelButton_;
    GUIWidgetPtr content_;
};
