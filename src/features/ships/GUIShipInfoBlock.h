#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

// The text part of the ship information window: the ship's values, one row
// each, as wide as the window's inner area.
class GUIShipInfoBlock : public GUIFrame {
public:
    static std::shared_ptr<GUIShipInfoBlock> create(int32_t width);

    explicit GUIShipInfoBlock(int32_t width);
    ~GUIShipInfoBlock() override;

    // Rebuilds the rows for the ship (its template and id); called again to
    // refresh. full asks for every row.
    void showShip(int32_t shipTplId, const std::string& shipId, bool full);

    int32_t getShownTplId() const { return shownTplId_; }
    const std::string& getShownShipId() const { return shownShipId_; }
    int32_t getShowCount() const { return showCount_; }

private:
    int32_t shownTplId_ = 0;
    std::string shownShipId_;
    int32_t showCount_ = 0;
};
