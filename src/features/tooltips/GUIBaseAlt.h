#pragma once

#include "core/EventParams.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <string>

class GUIBaseAlt;
using GUIBaseAltPtr = std::shared_ptr<GUIBaseAlt>;

// The base of every tooltip: a touch-transparent frame that keeps a copy of
// the tooltip data it was made from and places itself beside the pointer.
class GUIBaseAlt : public GUIFrame {
public:
    explicit GUIBaseAlt(const EventParams& data);
    ~GUIBaseAlt() override;

    // Called once by the tooltip manager right after the tooltip was added,
    // with the widget or location object that asked for it.
    virtual void anchorToWidget(cocos2d::CCNode* requester);

    // Keeps the tooltip beside the pointer: right of it (by `right`) in the
    // left half of the main window, left of it (by `left`) in the right half,
    // its top `down` below the pointer; a tooltip that would reach within 20
    // of the bottom stands above the pointer, or with its bottom at 20 when
    // it is too tall for that.
    void placeNearPointer(int32_t left, int32_t right, int32_t down);

    const EventParams& data() const { return data_; }
    // The data's text under the key; missing or another type gives "".
    std::string dataText(const std::string& key) const;
    int32_t dataInt(const std::string& key, int32_t def = 0) const;

protected:
    // The panel background and the frame's padding, layout and auto sizes.
    void setUpFrame(int32_t layout, int32_t spacing, int32_t padLeft, int32_t padBottom, int32_t padRight,
                    int32_t padTop);

    EventParams data_;
};

// The placement rule on plain numbers (main window size, pointer, tooltip
// size): where placeNearPointer puts the tooltip, as (x, y, alignment).
struct AltPlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t align = 0;
};
AltPlacement altPlacementNearPointer(float pointerX, float pointerY, int32_t screenWidth, int32_t screenHeight,
                                     int32_t altWidth, int32_t altHeight, int32_t left, int32_t right, int32_t down);
