#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <optional>
#include <string>

class GUILazySprite;
class GUISpriteButton;

namespace Gui {
namespace Notification {

class ItemsFrame;

namespace Item {

// The common tile of every notification: a framed row with an optional
// icon, a content frame the kind fills, a close button and an optional
// lifetime. A closed tile leaves its column.
class Frame : public GUIFrame {
public:
    Frame(const std::string& iconPath, const std::function<void()>& onClose, const std::optional<float>& lifetime,
          bool pauseWhileHidden);
    ~Frame() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void clientUpdate(float dt) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    virtual void detachFromItemsFrame();

    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const std::shared_ptr<GUILazySprite>& getIcon() const { return icon_; }
    const GUIFramePtr& getIconFrame() const { return iconFrame_; }
    const std::shared_ptr<GUISpriteButton>& getCloseButton() const { return closeButton_; }
    float getElapsed() const { return elapsed_; }
    bool isClockRunning() const { return clockRunning_; }
    bool pausesWhileHidden() const { return pauseWhileHidden_; }

    // The column's mode switches: shown (clock started when pausing) or
    // hidden (elapsed time reset, clock stopped when pausing).
    void showInColumn();
    void hideInColumn();
    void setOwner(const std::shared_ptr<ItemsFrame>& owner) { owner_ = owner; }

private:
    void build();

    std::string iconPath_;
    std::function<void()> onClose_;
    std::optional<float> lifetime_;
    bool pauseWhileHidden_ = false;
    bool clockRunning_ = true;
    float elapsed_ = 0.0f;
    // The column's change count when the hidden tile last lost its time.
    uint64_t seenChanges_ = 0;
    std::weak_ptr<ItemsFrame> owner_;
    std::shared_ptr<GUILazySprite> icon_;
    GUIFramePtr iconFrame_;
    GUIFramePtr contentFrame_;
    std::shared_ptr<GUISpriteButton> closeButton_;
};

} // namespace Item

// The column of notification tiles, oldest at the bottom: collapsed (mode 0)
// it shows the newest five, expanded (mode 1) it hides every tile. It holds
// at most kMaxTiles: a burst of server events would otherwise pile up hidden
// tiles that never age (the oldest hidden ones leave first), and adding a
// tile touches only the tiles whose state it changes.
class ItemsFrame : public GUIFrame {
public:
    static constexpr int32_t kVisibleCount = 5;
    static constexpr int32_t kMaxTiles = 32;

    static std::shared_ptr<ItemsFrame> create();

    ItemsFrame();
    ~ItemsFrame() override;

    void addItem(const std::shared_ptr<Item::Frame>& tile);
    void removeItem(const std::shared_ptr<Item::Frame>& tile);
    void collapse();
    void expand();
    int32_t getMode() const { return mode_; }
    // How many times a tile was shown or hidden by the column so far: the
    // work its mode switches did.
    int64_t getTileVisits() const { return tileVisits_; }
    // Counts every addition, removal and mode switch: each applies the mode
    // again, and a hidden tile loses the time it had counted (the tile reads
    // it in its update rather than the column walking every tile).
    uint64_t getChanges() const { return changes_; }

private:
    void applyMode();
    void showTile(const GUIWidgetPtr& child);
    void hideTile(const GUIWidgetPtr& child);
    // Drops the oldest tiles while the column holds more than kMaxTiles.
    void dropOldest();

    int32_t mode_ = 1;
    int64_t tileVisits_ = 0;
    uint64_t changes_ = 0;
};

} // namespace Notification
} // namespace Gui
