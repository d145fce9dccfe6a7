#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <vector>

class Reputation;

namespace Gui {
namespace Reputations {

// The reputations window "reputations", a group window listing the
// reputations the player may see.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

    // The reputations the player may see, in table order: not "notRep", and
    // clan reputations only for a clan member.
    static std::vector<const Reputation*> collectShownReputations();
    const std::vector<const Reputation*>& getReputations() const { return reputations_; }
    // Asks for a refresh at the next frame; reloadList also reloads the list.
    void requestRefresh(bool reloadList);
    bool isRefreshPending() const { return refreshRows_; }
    bool isListReloadPending() const { return refreshList_; }

private:
    std::vector<const Reputation*> reputations_;
    GUIWidgetPtr list_;
    GUIWidgetPtr details_;
    bool closedWithSelection_ = false;
    const Reputation* closedSelection_ = nullptr;
    bool refreshList_ = true;
    bool refreshRows_ = false;
    bool refreshDetails_ = false;
};

} // namespace Reputations
} // namespace Gui
