#pragma once

#include "data/BaseUser.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <string>

class GUILabel;
class GUIListPanel;

class GUIUserMenu;
using GUIUserMenuPtr = std::shared_ptr<GUIUserMenu>;

// The context menu of another player, shown in a popup beside the widget
// that was clicked. It first asks the server for the player's public data,
// then shows the player's nick over one row per action that applies. A row's
// click runs its action in the next frame and closes every popup.
class GUIUserMenu : public GUIFrame {
public:
    static GUIUserMenuPtr create(const std::string& nick, const GUIWidgetPtr& owner);

    GUIUserMenu(const std::string& nick, const GUIWidgetPtr& owner);
    ~GUIUserMenu() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    const std::string& getNick() const { return nick_; }
    int32_t getRowLimit() const { return rowLimit_; }
    const BaseUser& getTarget() const { return target_; }
    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const std::shared_ptr<GUIListPanel>& getListPanel() const { return listPanel_; }
    const std::shared_ptr<GUILabel>& getTitleLabel() const { return titleLabel_; }
    // The seq of the "getUserPubData" request awaited; 0 when none.
    int32_t getPendingSeq() const { return pendingSeq_; }

private:
    void build();
    void computeRowLimit();
    void fill(const BaseUser& target);

    std::string nick_;
    int32_t rowLimit_ = 0;
    std::weak_ptr<GUIWidget> owner_;
    BaseUser target_;
    GUIFramePtr contentFrame_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::shared_ptr<GUILabel> titleLabel_;
    int32_t pendingSeq_ = 0;
};
