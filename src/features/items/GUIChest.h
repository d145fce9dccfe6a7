#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The storage chest window "chest", a group window sized and filled when it
// opens.
class GUIChest : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChest> create();

    GUIChest();

    // The house whose chest the window shows; reloaded on the next opening
    // when marked.
    int32_t getHouseId() const { return houseId_; }
    void setHouseId(int32_t id) { houseId_ = id; }
    bool needsReload() const { return needsReload_; }
    void setNeedsReload(bool reload) { needsReload_ = reload; }

    // A followed task goal asks for a chest: the window and its panel are
    // marked; clearing removes both marks.
    void setFollowTarget()
    {
        followed_ = true;
        panelHighlighted_ = true;
    }
    void clearFollowTarget()
    {
        followed_ = false;
        panelHighlighted_ = false;
    }
    bool isFollowed() const { return followed_; }
    bool isPanelHighlighted() const { return panelHighlighted_; }

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr bag_;
    int32_t houseId_ = 0;
    bool needsReload_ = false;
    bool followed_ = false;
    bool panelHighlighted_ = false;
};
