#pragma once

#include "gui/lists/ExpandGroupItemFrame.h"

class GUIListPanel;

namespace Gui {
namespace Expand {
namespace List {

class Observer {
public:
    virtual ~Observer() = default;
    virtual void onGroupToggled(const std::shared_ptr<GroupItem::Frame>& group) = 0;
    virtual void onItemSelected(const std::shared_ptr<Item::Frame>& item) = 0;
};

// A vertical list of groups, at most one open; reports opened and closed
// groups and selected items to its observer (held weakly).
class Frame : public GUIFrame, public GroupItem::Observer {
public:
    Frame(std::weak_ptr<List::Observer> observer, int32_t width, int32_t height, bool growWithContent);
    ~Frame() override;

    void setSize(int32_t w, int32_t h) override;
    void onGroupToggled(const std::shared_ptr<GroupItem::Frame>& group) override;
    void onItemSelected(const std::shared_ptr<Item::Frame>& item) override;

    std::shared_ptr<GroupItem::Frame> addGroup(const GUIWidgetPtr& titleContent);
    std::shared_ptr<GroupItem::Frame> getGroup(int32_t index) const;
    void expandGroup(const std::shared_ptr<GroupItem::Frame>& group);
    void clear();

    const std::shared_ptr<GUIListPanel>& getListPanel() const { return listPanel_; }
    const std::shared_ptr<GroupItem::Frame>& getOpenGroup() const { return openGroup_; }

private:
    std::weak_ptr<List::Observer> observer_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::shared_ptr<GroupItem::Frame> openGroup_;
};

} // namespace List

// Titles put between groups (the reputations window's rows).
namespace TitleItem {
class Frame : public GUIFrame {
public:
    static std::shared_ptr<Frame> create(int32_t width, const std::string& text);
    ~Frame() override;
};
} // namespace TitleItem

} // namespace Expand
} // namespace Gui

// The container's first child when it is an expandable list.
std::shared_ptr<Gui::Expand::List::Frame> getExpandList(GUIFrame* container);
// The item kind group of an item template; 0 when a record is missing.
int32_t getItemKindGroupId(int32_t itemTplId);
