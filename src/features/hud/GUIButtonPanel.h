#pragma once

#include "gui/lists/GUIScrollPanel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUIButtonPanelItem;

// The main-menu column along the right edge of the game screen, between the
// bottom bar (or the open chat panel) and the top panel.
class GUIButtonPanel : public GUIScrollPanel {
public:
    // One follow action: its action name and icon name.
    using FollowAction = std::pair<std::string, std::string>;

    static std::shared_ptr<GUIButtonPanel> create();
    GUIButtonPanel();
    ~GUIButtonPanel() override;
    void init_construct() override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    void updatePosition();
    void updateAvailability();
    void showFollowActions(const std::vector<FollowAction>& actions);
    // Hides every item's follow arrow and drops the focused item.
    void clearFollowActions();

    const std::vector<std::shared_ptr<GUIButtonPanelItem>>& getItems() const { return items_; }
    std::shared_ptr<GUIButtonPanelItem> findItem(const std::string& windowName) const;
    // The window a follow action points at; empty for any other action.
    static std::string followActionWindow(const std::string& action);

private:
    std::vector<std::shared_ptr<GUIButtonPanelItem>> items_;
};
