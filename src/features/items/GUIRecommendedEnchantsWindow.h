#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <unordered_map>

class GUILabel;
class GUIListPanel;

// The best-enchant advice window "recEnchantWindow": a title, the list of
// advised enchants (or the empty-slot text) and the continue button.
class GUIRecommendedEnchantsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRecommendedEnchantsWindow> create();

    GUIRecommendedEnchantsWindow();

    const std::shared_ptr<GUIListPanel>& getList() const { return list_; }

private:
    GUIWidgetPtr continueButton_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> emptyLabel_;
    std::unordered_map<int32_t, GUIWidgetPtr> rows_;
};
