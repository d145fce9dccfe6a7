#include "gui/lists/GUITabPanel.h"

#include "app/GuiScale.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUITab.h"

#include <algorithm>

namespace tabpanel {

int32_t overlap()
{
    return int32_t(-40 * guiScale);
}

void setVisible(const GUIWidgetPtr& w, bool visible)
{
    if (w)
        w->setVisible(visible);
}

} // namespace tabpanel

GUITabPanelPtr GUITabPanel::create(const std::string& unselectedTileset, const std::string& selectedTileset,
                                   int32_t width, const GUIWidgetPtr& leftArrow, const GUIWidgetPtr& rightArrow,
                                   const GUIWidgetPtr& leftArrowActive, const GUIWidgetPtr& rightArrowActive)
{
    return std::make_shared<GUITabPanel>(unselectedTileset, selectedTileset, width, leftArrow, rightArrow,
                                         leftArrowActive, rightArrowActive);
}

GUITabPanel::GUITabPanel(const std::string& unselectedTileset, const std::string& selectedTileset, int32_t width,
                         const GUIWidgetPtr& leftArrow, const GUIWidgetPtr& rightArrow,
                         const GUIWidgetPtr& leftArrowActive, const GUIWidgetPtr& rightArrowActive)
    : unselectedTileset_(unselectedTileset)
    , selectedTileset_(selectedTileset)
{
    row_ = GUIFrame::create();
    row_->init_construct();
    row_->setLayout(FrameLayout::Horizontal, 0);
    row_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Bottom);
    row_->setAutoWidth(true);
    row_->setAutoHeight(true);
    leftArrow_ = leftArrow;
    leftArrowActive_ = leftArrowActive;
    rightArrow_ = rightArrow;
    rightArrowActive_ = rightArrowActive;
    setLayout(FrameLayout::Horizontal, tabpanel::overlap());
    setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    TilesetPtr measure = createNineSliceTileset(0, unselectedTileset_, 8);
    if (width < 0 || !leftArrow_ || !rightArrow_) {
        setAutoWidth(true);
        width = 0;
    }
    setSize(width, measure ? measure->getMinHeight() : 0);
    row_->setLayout(FrameLayout::Horizontal, tabpanel::overlap());
}

GUITabPanel::~GUITabPanel() = default;

void GUITabPanel::init_construct()
{
    if (childrenAdded_)
        return;
    childrenAdded_ = true;
    // Action targets need the panel's own shared pointer.
    for (const auto& arrow : {leftArrow_, leftArrowActive_, rightArrow_, rightArrowActive_}) {
        if (arrow) {
            arrow->setVisible(false);
            arrow->setActionTarget(this, 0);
        }
    }
    updateTabs();
    if (leftArrow_)
        addWidget(leftArrow_, 0, 1.0f);
    if (leftArrowActive_)
        addWidget(leftArrowActive_, 0, 1.0f);
    addWidget(row_, 0, 999.0f);
    if (rightArrow_)
        addWidget(rightArrow_, 0, 1.0f);
    if (rightArrowActive_)
        addWidget(rightArrowActive_, 0, 1.0f);
}

std::shared_ptr<GUITab> GUITabPanel::findTab(int32_t tag) const
{
    for (const auto& tab : tabs_)
        if (tab->getTag() == tag)
            return tab;
    return nullptr;
}

int32_t GUITabPanel::indexOf(const GUITab* tab) const
{
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].get() == tab)
            return int32_t(i);
    return -1;
}

void GUITabPanel::setAllTabsVisible(bool visible)
{
    for (const auto& tab : tabs_)
        tab->setVisible(visible);
}

void GUITabPanel::addTab(const GUIWidgetPtr& content, int32_t tag, bool atFront)
{
    auto tab = GUITab::create(content);
    tab->init_construct();
    insertTab(tab, tag, atFront, 0.0f);
    updateTabs();
}

void GUITabPanel::insertTab(const std::shared_ptr<GUITab>& tab, int32_t tag, bool atFront, float tilesetDelay)
{
    if (!tab)
        return;
    tab->setTilesets(unselectedTileset_, selectedTileset_, tilesetDelay);
    if (tabs_.empty()) {
        selectedTab_ = tab;
    } else if (tab->isSelected()) {
        for (const auto& other : tabs_)
            other->setSelected(false);
        selectedTab_ = tab;
    }
    if (tag == 0)
        tag = int32_t(tabs_.size());
    if (atFront) {
        tabs_.insert(tabs_.begin(), tab);
        row_->addWidget(tab, -1, 0.0f);
    } else {
        tabs_.push_back(tab);
        row_->addWidget(tab, 0, 0.0f);
    }
    tab->setTag(tag);
    tab->setActionTarget(this, 0);
    float z = 0.0f;
    for (auto it = tabs_.rbegin(); it != tabs_.rend(); ++it, z += 1.0f)
        (*it)->setZOrder(z);
    if (selectedTab_)
        selectedTab_->setSelected(true);
    showTabRange(firstVisible_, visibleCount_);
    fitTabs();
}

bool GUITabPanel::selectTab(int32_t tag, bool keepScroll)
{
    std::shared_ptr<GUITab> tab = findTab(tag);
    if (!tab)
        return false;
    if (!tab->isTouchEnabled())
        return true;
    selectedTab_ = tab;
    const int32_t n = int32_t(tabs_.size());
    for (int32_t i = n - 1; i >= 0; --i) {
        if (tabs_[size_t(i)] != tab)
            tabs_[size_t(i)]->setSelected(false);
        tabs_[size_t(i)]->setZOrder(float(n - 1 - i));
    }
    tab->setSelected(true);
    if (!keepScroll && !tab->isVisible()) {
        firstVisible_ = std::min(n - visibleCount_, indexOf(tab.get()));
        fitTabs();
    }
    updateTabs();
    return true;
}

void GUITabPanel::showTabRange(int32_t first, int32_t count)
{
    const int32_t n = int32_t(tabs_.size());
    visibleCount_ = std::clamp(count, 0, n);
    // The upper bound lets the window start one tab past a full last window.
    firstVisible_ = std::clamp(first, 0, std::max(n - visibleCount_ + 1, 0));
    if (count == 0) {
        setAllTabsVisible(true);
    } else {
        for (int32_t i = 0; i < n; ++i)
            tabs_[size_t(i)]->setVisible(first <= i && i < first + count);
    }
    updateTabs();
}

void GUITabPanel::fitTabs()
{
    if (!leftArrow_ || !rightArrow_ || !row_ || isAutoWidth())
        return;
    for (const auto& arrow : {leftArrow_, leftArrowActive_, rightArrow_, rightArrowActive_})
        tabpanel::setVisible(arrow, false);
    int32_t w = getInnerWidth();
    setAllTabsVisible(true);
    row_->updateLayout();
    updateTabs();
    const int32_t n = int32_t(tabs_.size());
    if (row_->getWidth() > w) {
        const bool leftActive = firstVisible_ > 0;
        const bool rightActive = firstVisible_ < n - visibleCount_;
        tabpanel::setVisible(leftActive ? leftArrowActive_ : leftArrow_, true);
        tabpanel::setVisible(rightActive ? rightArrowActive_ : rightArrow_, true);
        w -= int32_t(float(leftArrow_->getWidth() + rightArrow_->getWidth()) - 80 * guiScale);
        const int32_t first = firstVisible_;
        int32_t stoppedAt = -1;
        for (int32_t k = 0; k <= n; ++k) {
            for (int32_t i = 0; i < n; ++i)
                tabs_[size_t(i)]->setVisible(i < k);
            row_->updateLayout();
            updateTabs();
            if (row_->getWidth() > w) {
                stoppedAt = k;
                break;
            }
        }
        if (stoppedAt >= 0) {
            setAllTabsVisible(false);
            row_->updateLayout();
            updateTabs();
            showTabRange(first, stoppedAt >= 1 ? stoppedAt - 1 : n);
        } else {
            showTabRange(first, n);
        }
        row_->updateLayout();
    }
    if (selectedTab_)
        selectedTab_->setSelected(true);
    updateTabs();
}

void GUITabPanel::updateTabs()
{
    if (markerTag == 0 || !marker)
        return;
    marker->setVisible(false);
    std::shared_ptr<GUITab> tab = findTab(markerTag);
    if (!tab || tab->isSelected())
        return;
    marker->setVisible(true);
    const int32_t index = indexOf(tab.get());
    if (visibleCount_ == 0 || (index >= firstVisible_ && index < firstVisible_ + visibleCount_)) {
        const cocos2d::CCPoint world =
            tab->convertToWorldSpace(cocos2d::CCPoint(float(tab->getWidth()), float(tab->getHeight() / 2)));
        const cocos2d::CCPoint local = convertToNodeSpace(world);
        marker->setPosition(int32_t(local.x), int32_t(local.y), WidgetAlign::Left | WidgetAlign::CenterY);
    }
}

void GUITabPanel::removeTab(const std::shared_ptr<GUITab>& tab)
{
    if (!tab)
        return;
    if (tab == selectedTab_)
        selectedTab_.reset();
    row_->removeWidget(tab, false);
    tabs_.erase(std::remove(tabs_.begin(), tabs_.end(), tab), tabs_.end());
    fitTabs();
}

void GUITabPanel::removeAllTabs()
{
    selectedTab_.reset();
    for (const auto& tab : tabs_)
        row_->removeWidget(tab, false);
    tabs_.clear();
    showTabRange(0, 0);
}

void GUITabPanel::setTabTooltip(int32_t tag, const std::string& text)
{
    if (auto tab = findTab(tag))
        tab->setTooltipText(text, true);
}

void GUITabPanel::setSize(int32_t w, int32_t h)
{
    if (inSetSize_)
        return;
    inSetSize_ = true;
    w = std::max({w, paddingLeft_ + paddingRight_, 0});
    h = std::max({h, paddingBottom_ + paddingTop_, 0});
    if (w != width_ || h != height_) {
        GUIWidget::setSize(w, h);
        updateLayout();
    }
    fitTabs();
    inSetSize_ = false;
}

void GUITabPanel::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    if (!sender)
        return;
    switch (evt) {
    case Evt::WidgetPress: {
        auto* tab = dynamic_cast<GUITab*>(sender);
        if (!tab || indexOf(tab) < 0)
            return;
        const std::shared_ptr<GUITab> before = selectedTab_;
        const int32_t tag = tab->getTag();
        if (selectTab(tag, false) && getActionTarget()) {
            dispatchAction(selectedTab_ != before ? Evt::TabChanged : Evt::TabReselected, WidgetParam{0, float(tag)});
        }
        break;
    }
    case Evt::WidgetClick: {
        const int32_t n = int32_t(tabs_.size());
        if (sender == leftArrow_.get() || sender == leftArrowActive_.get()) {
            if (firstVisible_ >= 1 && n >= (firstVisible_ - 1) + visibleCount_)
                showTabRange(firstVisible_ - 1, visibleCount_);
        } else if (sender == rightArrow_.get() || sender == rightArrowActive_.get()) {
            if (n >= (firstVisible_ + 1) + visibleCount_)
                showTabRange(firstVisible_ + 1, visibleCount_);
        }
        break;
    }
    case Evt::WidgetResized:
        if (selectedTab_)
            selectTab(selectedTab_->getTag(), keepScrollOnResize);
        break;
    default:
        break;
    }
}

GUITabPanelPtr createTabScrollButtons(int32_t width)
{
    auto make = [](const char* path, bool mirrored) -> GUIWidgetPtr {
        auto button = GUISpriteButton::create(path);
        if (!button)
            return nullptr;
        button->init_construct();
        if (mirrored)
            button->setFlipX(true);
        return button;
    };
    auto panel = GUITabPanel::create("static/data/gui/tilesets/tabpanel/big_unselect_",
                                     "static/data/gui/tilesets/tabpanel/big_select_", width,
                                     make("static/data/gui/tabpanel/big_button_scroll_left.png", false),
                                     make("static/data/gui/tabpanel/big_button_scroll_left.png", true),
                                     make("static/data/gui/tabpanel/big_button_scroll_left_active.png", false),
                                     make("static/data/gui/tabpanel/big_button_scroll_left_active.png", true));
    panel->init_construct();
    return panel;
}

GUIFramePtr createTabCaptionPanel(int32_t width, bool title)
{
    TilesetPtr look = createNineSliceTileset(0,
                                             title ? "static/data/gui/tilesets/tabpanel/big_tab_title"
                                                   : "static/data/gui/tilesets/tabpanel/big_caption_panel",
                                             8);
    auto frame = GUIFrame::createWithSize(width, look ? look->getMinHeight() : 0);
    frame->attachNode(look);
    return frame;
}
