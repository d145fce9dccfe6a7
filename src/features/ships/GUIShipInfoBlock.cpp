#include "features/ships/GUIShipInfoBlock.h"

#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"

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

void GUIShipInfoBlock::showShip(int32_t shipTplId, const std::string& shipId, bool)
{
    shownTplId_ = shipTplId;
    shownShipId_ = shipId;
    ++showCount_;
    removeAllWidgets(true);
    const auto& tpls = World::instance().getShipTpls();
    const auto tpl = tpls.find(shipTplId);
    if (tpl == tpls.end())
        return;
    auto title = GUILabel::create(tpl->second.title(), "static/data/font/normal_bold.fnt", getInnerWidth(), 1, false);
    title->setColor(getNamedColor("title"));
    addWidget(title, 0, 0.0f);
}
