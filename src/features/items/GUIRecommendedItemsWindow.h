#pragma once

#include "gui/windows/GUIWindow2.h"

#include <map>
#include <memory>

class GUIBatchSprite;
class GUILabel;
class GUIListPanel;
class GUISprite;

// The best-equipment advice window "recItemsWindow": a title, the list of
// advised items and the continue button under a red ribbon.
class GUIRecommendedItemsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRecommendedItemsWindow> create();

    GUIRecommendedItemsWindow();

    const std::shared_ptr<GUIListPanel>& getList() const { return list_; }

private:
    GUIWidgetPtr continueButton_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIBatchSprite> ribbon_;
    std::shared_ptr<GUISprite> picture_;
    std::map<int32_t, GUIWidgetPtr> rows_;
};
