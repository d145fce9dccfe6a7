#pragma once

#include "features/tooltips/GUIBaseAlt.h"

class GUILabel;
class GUILazySprite;
class GUIProgressBar;

// The experience ("exp"), rank ("rank") and second rank ("rank2") tooltip:
// the current level or rank, a bar of the progress to the next one and what
// is still needed; refreshed on the player model's events of its type.
class GUIExpAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIExpAlt> create(const EventParams& data);

    explicit GUIExpAlt(const EventParams& data);
    ~GUIExpAlt() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void clientUpdate(float dt) override;

    // Fills the tooltip from the player model and the static tables.
    void refresh();
    // The bar at have of needed; negative have or needed below 1 change nothing.
    void setProgress(int32_t needed, int32_t have);

    const std::shared_ptr<GUIProgressBar>& bar() const { return bar_; }
    const std::shared_ptr<GUILabel>& title() const { return title_; }
    const std::shared_ptr<GUILabel>& hint() const { return hint_; }
    const std::shared_ptr<GUILazySprite>& leftIcon() const { return leftIcon_; }
    const std::shared_ptr<GUILazySprite>& rightIcon() const { return rightIcon_; }

private:
    void refreshLevel();
    void refreshRank(bool second);

    std::string type_;
    std::shared_ptr<GUIProgressBar> bar_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUILazySprite> leftIcon_;
    std::shared_ptr<GUILazySprite> rightIcon_;
    std::shared_ptr<GUILabel> hint_;
    bool subscribed_ = false;
};
