#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

class GUILazySprite;
class GUIShipInfoBlock;

// The ship information window "shipInfoWindow": the ship picture beside its
// information block, centred on the screen.
class GUIShipInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipInfo> create();

    GUIShipInfo();

private:
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUIShipInfoBlock> infoBlock_;
    int32_t shipId_ = 0;
    std::string shipKey_;
};
