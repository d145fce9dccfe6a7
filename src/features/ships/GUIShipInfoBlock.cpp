#include "features/ships/GUIShipInfoBlock.h"

std::shared_ptr<GUIShipInfoBlock> GUIShipInfoBlock::create(int32_t width)
{
    return std::make_shared<GUIShipInfoBlock>(width);
}

GUIShipInfoBlock::GUIShipInfoBlock(int32_t width) : GUIFrame(width, 0)
{
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
}

GUIShipInfoBlock::~GUIShipInfoBlock() = default;
