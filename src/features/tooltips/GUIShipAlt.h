#pragma once

#include "features/tooltips/GUIBaseAlt.h"

class GUIShipInfoBlock;

// The tooltip of a ship on the world map ("ship"): its information block,
// rebuilt when the model announces a change of that ship.
class GUIShipAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIShipAlt> create(const EventParams& data);

    explicit GUIShipAlt(const EventParams& data);
    ~GUIShipAlt() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void clientUpdate(float dt) override;

    const std::shared_ptr<GUIShipInfoBlock>& block() const { return block_; }

private:
    std::shared_ptr<GUIShipInfoBlock> block_;
};
