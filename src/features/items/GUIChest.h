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

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr bag_;
    int32_t houseId_ = 0;
    bool needsReload_ = false;
};
