#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class AreaBattlesProvider;
class GUILabel;
class GUIRichTextEdit;
class GUISeparator;
class GUISimpleGear;
class GUIVirtualizedListPanel;

namespace Gui {
namespace Button {
namespace Checkbox {
class Widget;
}
} // namespace Button
} // namespace Gui

// The dialog of the fights running on the location "areaFightsDialog": a
// search row and three filter boxes above the list of fights, with a refresh
// title button.
class GUIAreaFightsDialog : public GUIWindow2 {
public:
    using Checkbox = Gui::Button::Checkbox::Widget;

    static std::shared_ptr<GUIAreaFightsDialog> create();

    GUIAreaFightsDialog();
    ~GUIAreaFightsDialog() override;

    // Builds the title button, the search row and the filter row.
    void setOptionsFramePhone();

    const GUIFramePtr& getTopFrame() const { return topFrame_; }
    const std::shared_ptr<AreaBattlesProvider>& getProvider() const { return provider_; }
    const std::shared_ptr<GUIVirtualizedListPanel>& getList() const { return list_; }
    const std::shared_ptr<GUIRichTextEdit>& getSearchField() const { return searchField_; }
    const std::shared_ptr<Checkbox>& getPveBox() const { return pveBox_; }
    const std::shared_ptr<Checkbox>& getPvpBox() const { return pvpBox_; }
    const std::shared_ptr<Checkbox>& getClosedBox() const { return closedBox_; }
    const std::shared_ptr<GUISeparator>& getSeparator() const { return separator_; }

private:
    GUIFramePtr topFrame_;
    std::shared_ptr<AreaBattlesProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    std::shared_ptr<GUILabel> messageLabel_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUIRichTextEdit> searchField_;
    GUIWidgetPtr searchRow_;
    std::shared_ptr<GUISeparator> separator_;
    GUIWidgetPtr selected_;
    std::shared_ptr<Checkbox> pveBox_;
    std::shared_ptr<Checkbox> pvpBox_;
    std::shared_ptr<Checkbox> closedBox_;
    bool showPvp_ = false;
    bool showPve_ = false;
    bool showClosed_ = false;
    int32_t requestSeq_ = 0;
};
