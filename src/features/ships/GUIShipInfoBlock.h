#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// The text part of the ship information window: the ship's values, one row
// each, as wide as the window's inner area.
class GUIShipInfoBlock : public GUIFrame {
public:
    static std::shared_ptr<GUIShipInfoBlock> create(int32_t width);

    explicit GUIShipInfoBlock(int32_t width);
    ~GUIShipInfoBlock() override;
};
