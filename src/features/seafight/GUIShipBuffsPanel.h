#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// The ship's active buffs, one cell each.
class GUIShipBuffsPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIShipBuffsPanel> create(int32_t width, int32_t height);

    GUIShipBuffsPanel(int32_t width, int32_t height);
    ~GUIShipBuffsPanel() override;
};

// The ship buffs on sale; its content is built by its own code.
class GUIAvailableBuffsPanel : public GUIFrame {
public:
    GUIAvailableBuffsPanel(int32_t width, int32_t height);
    ~GUIAvailableBuffsPanel() override;
};
