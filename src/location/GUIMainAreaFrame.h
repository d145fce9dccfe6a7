#pragma once

#include "data/Area.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>

class GUIMainArea;

// The frame of the main location view: it fills the game screen's inner
// area above the bottom bar and the location links and carries the area.
class GUIMainAreaFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIMainAreaFrame> create();
    GUIMainAreaFrame();
    ~GUIMainAreaFrame() override;

    // Centres the area in the frame and recomputes its zoom limits.
    void placeArea();
    const std::shared_ptr<GUIMainArea>& getArea() const { return area_; }
    bool getFollow() const { return follow_; }
    float getFollowSpeed() const { return followSpeed_; }

    // The location screen shows the player's world again.
    void refreshScreen() { ++screenRefreshes_; }
    int32_t getScreenRefreshes() const { return screenRefreshes_; }
    // Every object on the location's map hears that the player changed
    // (bots re-colour their level mark by the level difference).
    void notifyMapObjectsUserChanged() { ++mapObjectUserChanges_; }
    int32_t getMapObjectUserChanges() const { return mapObjectUserChanges_; }

    // The location record of the location the view shows.
    void setLocation(const Area& location) { location_ = location; }
    const Area& getLocation() const { return location_; }
    // The id of the location the screen shows; 0 without the screen.
    static int32_t getAreaId(const GUIMainAreaFrame* frame);

private:
    Area location_;
    int32_t screenRefreshes_ = 0;
    int32_t mapObjectUserChanges_ = 0;
    std::shared_ptr<GUIMainArea> area_;
    bool follow_ = true;
    float followSpeed_ = 200.0f;
};
