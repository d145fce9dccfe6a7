#include "gui/lists/ExpandListFrame.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "gui/core/GuiHost.h"
#include "gui/core/LayoutFill.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"

#include <algorithm>

namespace Gui {
namespace Expand {
namespace List {

Frame::Frame(std::weak_ptr<List::Observer> observer, int32_t width, int32_t height, bool growWithContent)
    : observer_(std::move(observer))
{
    setSize(width, height);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    if (growWithContent) {
        setAutoHeight(true);
        return;
    }
    listPanel_ = GUIListPanel::create(false);
    listPanel_->setSize(getInnerWidth(), getInnerHeight());
    addWidget(listPanel_, 0, 0.0f);
}

Frame::~Frame() = default;

void Frame::setSize(int32_t w, int32_t h)
{
    w = std::max({w, paddingLeft_ + paddingRight_, 0});
    h = std::max({h, paddingBottom_ + paddingTop_, 0});
    if (w != width_ || h != height_) {
        GUIWidget::setSize(w, h);
        updateLayout();
    }
    if (listPanel_)
        fillRemainingSpace(listPanel_);
}

std::shared_ptr<GroupItem::Frame> Frame::addGroup(const GUIWidgetPtr& titleContent)
{
    const int32_t width = listPanel_ ? listPanel_->getInnerWidth() : getInnerWidth();
    auto group = std::make_shared<GroupItem::Frame>(WeakObserver<GroupItem::Observer>(this, weak_from_this()),
                                                    titleContent);
    group->setupWidgets(width);
    group->init_construct();
    if (listPanel_)
        listPanel_->addItem(group);
    else
        addWidget(group, getChildCount(), 0.0f);
    return group;
}

std::shared_ptr<GroupItem::Frame> Frame::getGroup(int32_t index) const
{
    const GUIFrame* holder = listPanel_ ? listPanel_->getContent().get() : this;
    return std::dynamic_pointer_cast<GroupItem::Frame>(holder->getChildAt(index));
}

void Frame::expandGroup(const std::shared_ptr<GroupItem::Frame>& group)
{
    if (!group)
        return;
    group->expand();
    onGroupToggled(group);
}

void Frame::onGroupToggled(const std::shared_ptr<GroupItem::Frame>& group)
{
    auto observer = observer_.lock();
    if (group && group->isOpen() && openGroup_ && openGroup_ != group) {
        auto closed = openGroup_;
        closed->collapse();
        if (observer)
            observer->onGroupToggled(closed);
    }
    openGroup_ = group && group->isOpen() ? group : nullptr;
    if (listPanel_)
        listPanel_->updateScrollBar();
    if (observer)
        observer->onGroupToggled(group);
}

void Frame::onItemSelected(const std::shared_ptr<Item::Frame>& item)
{
    if (auto observer = observer_.lock())
        observer->onItemSelected(item);
}

void Frame::clear()
{
    openGroup_.reset();
    if (listPanel_) {
        listPanel_->removeAllItems();
        listPanel_->updateScrollBar();
    } else {
        removeAllWidgets(false);
    }
}

} // namespace List

namespace TitleItem {

std::shared_ptr<Frame> Frame::create(int32_t width, const std::string& text)
{
    auto frame = std::make_shared<Frame>();
    frame->setWidth(width);
    frame->setLayout(FrameLayout::Vertical, 0);
    frame->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::Top);
    frame->setAutoHeight(true);
    const int32_t pad = int32_t(20 * guiScale);
    frame->setPadding(pad, pad, pad, pad);
    auto label = GUILabel::create(text, "static/data/font/large_bold.fnt", frame->getInnerWidth(), 1, false);
    label->setColor(getNamedColor("standart"));
    frame->addWidget(label, 0, 0.0f);
    return frame;
}

Frame::~Frame() = default;

} // namespace TitleItem
} // namespace Expand
} // namespace Gui

std::shared_ptr<Gui::Expand::List::Frame> getExpandList(GUIFrame* container)
{
    if (!container || container->getChildCount() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<Gui::Expand::List::Frame>(container->getChildAt(0));
}

int32_t getItemKindGroupId(int32_t itemTplId)
{
    return guiHost().itemKindGroupId(itemTplId);
}
