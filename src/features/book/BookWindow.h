#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <vector>

#include <memory>

namespace Gui {
namespace Book {

// The spell book "book", a group window with the "Подробнее" title button.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

    int32_t getDetailsButtonIndex() const { return detailsButtonIndex_; }

    // The spells a followed task goal asks the player to learn.
    void setFollowTarget(const TargetObjectVO& target) { followedSpells_ = target.getIds(); }
    void clearFollowTarget() { followedSpells_.clear(); }
    const std::vector<int32_t>& getFollowedSpells() const { return followedSpells_; }

private:
    GUIWidgetPtr spells_;
    GUIWidgetPtr details_;
    int32_t school_ = 0;
    int32_t detailsButtonIndex_ = -1;
    std::vector<int32_t> followedSpells_;
};

} // namespace Book
} // namespace Gui
