#pragma once

#include "core/EventParams.h"

#include <cstdint>
#include <memory>

class GUIFrame;
class GUILabel;
class NpcItem;

// What the property lines leave in the item tooltip that shows them: the
// time at which the item or buff expires (server seconds, 0 for none) with
// the label that counts down to it, and the shop offer of the data.
struct ItemPropertyState {
    double expiryTime = 0.0;
    std::shared_ptr<GUILabel> countdown;
    std::shared_ptr<NpcItem> offer;
};

// The panel of short property lines under an item tooltip's title, as wide
// as the tooltip's inner width: level and class requirements against the
// player, recommended class, kind, price, volume, remaining and whole life
// time, improvement, passing on, clan, auction and owner marks. Resets and
// fills the tooltip's state. A grey tooltip draws the panel in grey.
std::shared_ptr<GUIFrame> buildItemPropertyLines(const EventParams& data, int32_t innerWidth, bool grey,
                                                 ItemPropertyState& state);
