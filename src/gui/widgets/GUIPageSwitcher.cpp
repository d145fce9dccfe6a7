#include "gui/widgets/GUIPageSwitcher.h"

#include "gui/lists/GUIPropertyPage.h"
#include "gui/widgets/GUIOptions.h"

#include <algorithm>

GUIPageSwitcherPtr GUIPageSwitcher::create(int32_t width, int32_t height, const std::shared_ptr<GUIOptions>& options)
{
    auto switcher = std::make_shared<GUIPageSwitcher>(width, height);
    if (options) {
        switcher->options_ = options;
        options->setActionTarget(switcher.get(), 0);
    }
    switcher->init_construct();
    return switcher;
}

GUIPageSwitcher::GUIPageSwitcher(int32_t width, int32_t height) : GUIFrame(width, height) {}

GUIPageSwitcher::~GUIPageSwitcher() = default;

void GUIPageSwitcher::addPage(const std::shared_ptr<GUIPropertyPage>& page)
{
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end())
        return;
    pages_.push_back(page);
    if (auto options = options_.lock()) {
        if (auto item = options->createItem(page->getTitle(), page->getIconName(), lightItemLook))
            item->setData(page);
    }
    if (!current_)
        showPage(page);
}

void GUIPageSwitcher::showPage(const std::shared_ptr<GUIPropertyPage>& page)
{
    if (page == current_)
        return;
    if (current_) {
        current_->onUnload();
        removeWidget(current_, false);
    }
    current_ = page;
    if (!current_)
        return;
    current_->setSize(getWidth(), getHeight());
    addWidget(current_, 0, 0.0f);
    current_->onLoad();
    // Pages start closed (hidden) as a property sheet's do.
    current_->open();
}

void GUIPageSwitcher::markPage(const std::shared_ptr<GUIPropertyPage>& page)
{
    auto options = options_.lock();
    if (!options)
        return;
    for (int32_t i = 0; i < options->getItemCount(); ++i) {
        auto item = options->getItem(i);
        if (item && item->getData() == page) {
            options->setMarkedItem(item);
            return;
        }
    }
}

void GUIPageSwitcher::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    auto options = options_.lock();
    if (options && evt == Evt::TabChanged && sender == options.get()) {
        if (auto item = options->getSelectedItem())
            showPage(std::dynamic_pointer_cast<GUIPropertyPage>(item->getData()));
        return;
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}
