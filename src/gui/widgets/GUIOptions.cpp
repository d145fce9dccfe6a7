#include "gui/widgets/GUIOptions.h"

#include "app/GuiScale.h"
#include "gui/core/GuiHost.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>

std::shared_ptr<GUIOptions> GUIOptions::create()
{
    auto group = std::make_shared<GUIOptions>();
    group->init_construct();
    return group;
}

GUIOptions::GUIOptions() = default;
GUIOptions::~GUIOptions() = default;

void GUIOptions::init_construct()
{
    selected_.reset();
    allowDeselect = false;
    items_.clear();
    setLayout(FrameLayout::Horizontal, 0);
}

GUIOptionItemPtr GUIOptions::createItem(const std::string& title, const std::string& icon, bool look)
{
    (void)title;
    (void)icon;
    (void)look;
    auto item = std::make_shared<GUIOptionItem>();
    item->setActionTarget(item.get(), 0);
    item->init_construct();
    return addItem(item);
}

GUIOptionItemPtr GUIOptions::addItem(const GUIOptionItemPtr& item)
{
    if (!item)
        return item;
    addWidget(item, 0, 1.0f);
    items_.push_back(item);
    if (!item->isLoaded()) {
        item->loadContent();
        item->setLoaded(true);
        item->onAddedToGroup();
    }
    if (items_.size() == 1)
        selectItem(item, false);
    updateMarker();
    // The group is held weakly: an item kept by someone else after its group
    // is gone asks nobody.
    std::weak_ptr<GUIWidget> weakGroup = selfPtr();
    std::weak_ptr<GUIOptionItem> weakItem = item;
    item->setSelectionCallback([weakGroup, weakItem] {
        auto group = std::static_pointer_cast<GUIOptions>(weakGroup.lock());
        auto option = weakItem.lock();
        if (group && option)
            group->selectItem(option, false);
    });
    return item;
}

GUIOptionItemPtr GUIOptions::getItem(int32_t index) const
{
    if (index < 0 || index >= int32_t(items_.size()))
        return nullptr;
    return items_[size_t(index)];
}

void GUIOptions::removeItem(const GUIOptionItemPtr& item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end())
        items_.erase(it);
    removeWidget(item, false);
    if (item && item == selected_)
        selectItem(nullptr, false);
    updateMarker();
}

void GUIOptions::removeAllItems()
{
    items_.clear();
    removeAllWidgets(false);
    selectItem(nullptr, false);
    removeMarker();
}

void GUIOptions::selectItem(const GUIOptionItemPtr& item, bool silent)
{
    if (item && item == selected_) {
        if (allowDeselect)
            selectItem(nullptr, false);
        return;
    }
    for (auto& option : items_) {
        if (option == item)
            option->setOptionSelected(true);
        else if (option->isOptionSelected())
            option->setOptionSelected(false);
    }
    selected_ = item;
    if (!silent) {
        if (GUIWidget* target = getActionTarget())
            target->addWidgetAction(selfPtr(), 1, Evt::TabChanged, WidgetParam{});
    }
    updateMarker();
}

void GUIOptions::setMarkedItem(const GUIOptionItemPtr& item)
{
    if (!item || std::find(items_.begin(), items_.end(), item) == items_.end())
        return;
    marked_ = item;
    if (!marker_) {
        marker_ = guiHost().createActionPointer(3, 2 * guiScale, "static/data/gui/follow/mouseActionIcon.png", true);
        if (!marker_)
            return;
        marker_->setIgnoredByLayout(true);
        addWidget(marker_, 0, 9999.0f);
    }
    updateMarker();
}

void GUIOptions::updateMarker()
{
    if (!marker_ || !marked_ || std::find(items_.begin(), items_.end(), marked_) == items_.end())
        return;
    const int32_t right = marked_->getLeft() + marked_->getWidth() - 1;
    const int32_t centre = marked_->getBottom() + marked_->getHeight() / 2;
    marker_->setPosition(right, centre - int32_t(16 * guiScale), WidgetAlign::Left | WidgetAlign::CenterY);
    marker_->setVisible(marked_ != selected_);
}

void GUIOptions::removeMarker()
{
    marked_.reset();
    if (marker_) {
        removeWidget(marker_, false);
        marker_.reset();
    }
}
