#include "features/tooltips/GUIShipAlt.h"

#include "core/Model.h"
#include "features/ships/GUIShipInfoBlock.h"
#include "screens/main/WindowShell.h"

namespace {

// The ship events that refresh the block, in the order of subscribing.
constexpr Evt kShipAltEvents[] = {Evt::ShipStateChanged, Evt::ShipInfo,     Evt::ShipBuffAdded,
                                  Evt::ShipBuffDropped,  Evt::ShipItemInfo, Evt::ShipItemDrop};

} // namespace

std::shared_ptr<GUIShipAlt> GUIShipAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUIShipAlt>(data);
    alt->clientUpdate(0.0f);
    alt->init_construct();
    return alt;
}

GUIShipAlt::GUIShipAlt(const EventParams& data) : GUIBaseAlt(data)
{
    setSize(WindowShell::scaled(880.0f), 0);
    setAutoHeight(true);
    setUpFrame(FrameLayout::Vertical, 4, 8, 8, 8, 8);
    block_ = GUIShipInfoBlock::create(getInnerWidth());
    block_->init_construct();
    block_->showShip(dataInt("shipTplId"), dataText("shipId"), true);
    addWidget(block_, 0, 0.0f);
    for (Evt code : kShipAltEvents)
        Model::instance()->addListener(code, this);
}

GUIShipAlt::~GUIShipAlt()
{
    for (Evt code : kShipAltEvents)
        Model::instance()->removeListener(code, this);
}

void GUIShipAlt::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    for (Evt refreshing : kShipAltEvents) {
        if (code != refreshing)
            continue;
        if (getAnyValue<std::string>(params, "shipId", std::string()) == dataText("shipId"))
            block_->showShip(dataInt("shipTplId"), dataText("shipId"), true);
        break;
    }
    GUIBaseAlt::onEvent(code, sender, params);
}

void GUIShipAlt::clientUpdate(float dt)
{
    placeNearPointer(20, 60, 20);
    GUIFrame::clientUpdate(dt);
}
