#pragma once

#include "gui/lists/ExpandItemFrame.h"

namespace Gui {
namespace Expand {
namespace GroupItem {

class Frame;

class Observer {
public:
    virtual ~Observer() = default;
    virtual void onGroupToggled(const std::shared_ptr<Frame>& group) = 0;
    virtual void onItemSelected(const std::shared_ptr<Item::Frame>& item) = 0;
};

// One group: a title button that opens and closes the body, which shows the
// items with tree connectors at their left; at most one item selected.
class Frame : public GUIFrame, public Item::Observer {
public:
    Frame(WeakObserver<GroupItem::Observer> observer, const GUIWidgetPtr& titleContent);
    ~Frame() override;

    void setupWidgets(int32_t width);
    std::shared_ptr<Item::Frame> addItem(const GUIWidgetPtr& content);
    void onItemSelected(const std::shared_ptr<Item::Frame>& item) override;

    bool isOpen() const { return body_ && body_->isVisible(); }
    // Closes the body, deselects the title and forgets the selected item.
    void collapse();
    // Opens the body and selects the title.
    void expand();

    const GUIFramePtr& getBody() const { return body_; }
    const GUIFramePtr& getConnectorColumn() const { return connectors_; }
    const GUIFramePtr& getItemsColumn() const { return items_; }
    const std::shared_ptr<Detail::Button::Frame>& getTitle() const { return title_; }
    const std::shared_ptr<Item::Frame>& getSelectedItem() const { return selectedItem_; }

private:
    void onTitleClick();

    WeakObserver<GroupItem::Observer> observer_;
    GUIWidgetPtr titleContent_;
    GUIFramePtr body_;
    GUIFramePtr connectors_;
    GUIFramePtr items_;
    std::shared_ptr<Detail::Button::Frame> title_;
    std::shared_ptr<Item::Frame> selectedItem_;
};

} // namespace GroupItem
} // namespace Expand
} // namespace Gui
