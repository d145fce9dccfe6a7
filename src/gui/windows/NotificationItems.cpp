#include "gui/windows/NotificationItems.h"

#include "app/GuiScale.h"
#include "engine/CCSprite.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"

namespace Gui {
namespace Notification {
namespace Item {

Frame::Frame(const std::string& iconPath, const std::function<void()>& onClose, const std::optional<float>& lifetime,
             bool pauseWhileHidden)
    : iconPath_(iconPath), onClose_(onClose), lifetime_(lifetime), pauseWhileHidden_(pauseWhileHidden),
      clockRunning_(!pauseWhileHidden)
{
    build();
}

Frame::~Frame()
{
    if (icon_)
        icon_->removeListener(Evt::SpriteImageSet, this);
}

void Frame::build()
{
    const float s = getGuiScale();
    setLayout(FrameLayout::Horizontal, int32_t(10.0f * s));
    setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
    setSize(int32_t(1400.0f * s), int32_t(100.0f * s));
    const int32_t pad = int32_t(16.0f * s);
    setPadding(pad, pad, pad, pad);
    if (auto background = createNineSliceTileset(0, "static/data/gui/tilesets/notification/notification_base_", 8))
        attachNode(background);

    if (!iconPath_.empty()) {
        auto iconBackground = GUISprite::create("static/data/gui/icons/notification/iconbg.png");
        iconFrame_ = GUIFrame::createWithSize(iconBackground->getWidth(), iconBackground->getHeight());
        iconFrame_->init_construct();
        iconBackground->setIgnoredByLayout(true);
        iconFrame_->addWidget(iconBackground, -1, 0.0f);
        icon_ = GUILazySprite::create("", 0.0f);
        icon_->setIgnoredByLayout(true);
        icon_->setPosition(iconFrame_->getWidth() / 2, iconFrame_->getHeight() / 2,
                           WidgetAlign::CenterX | WidgetAlign::CenterY);
        iconFrame_->addWidget(icon_, 0, 1.0f);
        icon_->addListener(Evt::SpriteImageSet, this);
        icon_->loadImage(iconPath_, 0.0f);
    }
    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentFrame_->setLayout(FrameLayout::Vertical, 0);
    contentFrame_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    closeButton_ = GUISpriteButton::create("static/data/gui/notification/close_button.png");
    closeButton_->init_construct();
    closeButton_->setActionTarget(this, 0);
    if (iconFrame_)
        addWidget(iconFrame_, 0, 0.0f);
    addWidget(contentFrame_, 0, 0.0f);
    addWidget(closeButton_, 0, 0.0f);
    fillRemainingSpace(contentFrame_);
    updateLayout();
}

void Frame::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::SpriteImageSet && icon_ && sender == icon_.get()) {
        const float s = getGuiScale();
        float width = 0.0f;
        if (const auto& inner = icon_->getInnerSprite())
            width = inner->getContentSize().width;
        icon_->setScale(width > 0.0f ? 70.0f * s / width : 2.0f * s);
        icon_->removeListener(Evt::SpriteImageSet, this);
    }
    GUIFrame::onEvent(code, sender, params);
}

void Frame::clientUpdate(float dt)
{
    if (lifetime_) {
        if (isHidden()) {
            if (auto owner = owner_.lock(); owner && owner->getChanges() != seenChanges_) {
                seenChanges_ = owner->getChanges();
                elapsed_ = 0.0f;
            }
        }
        if (clockRunning_)
            elapsed_ += dt;
        if (elapsed_ > *lifetime_ && isOpen())
            close();
    }
    GUIFrame::clientUpdate(dt);
}

void Frame::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    if (evt != Evt::WidgetClick || sender != closeButton_.get())
        return;
    if (onClose_)
        onClose_();
    close();
}

void Frame::onClose()
{
    GUIFrame::onClose();
    detachFromItemsFrame();
}

void Frame::detachFromItemsFrame()
{
    if (auto owner = owner_.lock())
        owner->removeItem(std::static_pointer_cast<Frame>(selfPtr()));
}

void Frame::showInColumn()
{
    setHidden(false);
    if (pauseWhileHidden_)
        clockRunning_ = true;
}

void Frame::hideInColumn()
{
    setHidden(true);
    elapsed_ = 0.0f;
    if (pauseWhileHidden_)
        clockRunning_ = false;
}

} // namespace Item

std::shared_ptr<ItemsFrame> ItemsFrame::create()
{
    auto column = std::make_shared<ItemsFrame>();
    column->init_construct();
    return column;
}

ItemsFrame::ItemsFrame()
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::Bottom | WidgetAlign::CenterX);
    updateLayout();
}

ItemsFrame::~ItemsFrame() = default;

void ItemsFrame::applyMode()
{
    if (mode_ == 1)
        expand();
    else
        collapse();
}

void ItemsFrame::showTile(const GUIWidgetPtr& child)
{
    if (auto* tile = dynamic_cast<Item::Frame*>(child.get())) {
        ++tileVisits_;
        tile->showInColumn();
    }
}

void ItemsFrame::hideTile(const GUIWidgetPtr& child)
{
    if (auto* tile = dynamic_cast<Item::Frame*>(child.get())) {
        ++tileVisits_;
        tile->hideInColumn();
    }
}

void ItemsFrame::addItem(const std::shared_ptr<Item::Frame>& tile)
{
    ++changes_;
    if (!tile || tile->getParentFrame() == this) {
        applyMode();
        return;
    }
    // Oldest first in container order: the newest goes last, on top.
    addWidget(tile, 0, 0.0f);
    tile->setTouchTransparent(false);
    tile->setOwner(std::static_pointer_cast<ItemsFrame>(selfPtr()));
    // The mode applied again, to the two tiles it changes for: the new one
    // and, collapsed, the one it pushes out of the newest five.
    const auto& children = getChildren();
    const size_t count = children.size();
    if (mode_ == 1) {
        hideTile(tile);
    } else {
        showTile(tile);
        if (count > size_t(kVisibleCount))
            hideTile(children[count - 1 - size_t(kVisibleCount)]);
    }
    dropOldest();
}

void ItemsFrame::dropOldest()
{
    while (getChildCount() > kMaxTiles) {
        // The oldest tile is hidden in either mode (the column shows at most
        // five); it leaves as a closed tile does, so that its kind forgets it.
        auto oldest = std::dynamic_pointer_cast<Item::Frame>(getChildren().front());
        if (!oldest) {
            removeWidget(getChildren().front(), false);
            continue;
        }
        oldest->detachFromItemsFrame();
        if (oldest->getParentFrame() == this)
            removeWidget(oldest, false);
        oldest->setOwner(nullptr);
    }
}

void ItemsFrame::removeItem(const std::shared_ptr<Item::Frame>& tile)
{
    ++changes_;
    const auto& children = getChildren();
    const bool listed = tile && tile->getParentFrame() == this;
    removeWidget(tile, false);
    if (!listed) {
        applyMode();
        return;
    }
    // Collapsed, the next older tile takes the freed place among the newest
    // five; the other tiles keep their state (expanded, all stay hidden).
    if (mode_ == 0 && children.size() >= size_t(kVisibleCount))
        showTile(children[children.size() - size_t(kVisibleCount)]);
}

void ItemsFrame::collapse()
{
    ++changes_;
    mode_ = 0;
    const auto& children = getChildren();
    const size_t count = children.size();
    const size_t first = count >= size_t(kVisibleCount) ? count - size_t(kVisibleCount) : 0;
    for (size_t i = 0; i < count; ++i) {
        if (i >= first)
            showTile(children[i]);
        else
            hideTile(children[i]);
    }
}

void ItemsFrame::expand()
{
    ++changes_;
    mode_ = 1;
    for (const auto& child : getChildren())
        hideTile(child);
}

} // namespace Notification
} // namespace Gui
