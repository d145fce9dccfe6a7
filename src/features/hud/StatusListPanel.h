#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>

class GUIListPanel;
class GUISprite;

// The battleground score list and the nearby-players list under the top
// panel: a framed column with a header row, a body and details that a click
// expands, and an arrow in the top-right corner.
class StatusListPanel : public GUIFrame {
public:
    ~StatusListPanel() override;

    // Re-sizes the list to its content (a third of the screen at most while
    // expanded) and puts the arrow 8 inside the top-right corner, mirrored
    // while expanded.
    void relayout();
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    // A click on the arrow or the header row shows or hides the details.
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    const std::shared_ptr<GUISprite>& getArrow() const { return arrow_; }
    const std::shared_ptr<GUIListPanel>& getList() const { return list_; }
    const GUIFramePtr& getHeaderRow() const { return headerRow_; }
    const GUIFramePtr& getBody() const { return body_; }
    const GUIFramePtr& getDetails() const { return details_; }

protected:
    StatusListPanel() = default;
    // Builds the panel; fillHeader adds the header row's children.
    void build(const std::function<void(GUIFrame& header)>& fillHeader);

    std::shared_ptr<GUISprite> arrow_;
    std::shared_ptr<GUIListPanel> list_;
    GUIFramePtr headerRow_;
    GUIFramePtr body_;
    GUIFramePtr details_;
    bool expanded_ = false;
};
