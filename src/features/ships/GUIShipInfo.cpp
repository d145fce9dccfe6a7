#include "features/ships/GUIShipInfo.h"

#include "features/ships/GUIShipInfoBlock.h"
#include "gui/widgets/GUILazySprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIShipInfo> GUIShipInfo::create()
{
    auto widget = std::make_shared<GUIShipInfo>();
    widget->init_construct();
    return widget;
}

GUIShipInfo::GUIShipInfo() : GUIWindow2("shipInfoWindow", 1, 100)
{
    picture_ = WindowShell::setUpPictureInfoWindow(*this);
    infoBlock_ = GUIShipInfoBlock::create(getInnerWidth());
    infoBlock_->init_construct();
    addWidget(infoBlock_, 0, 0.0f);
    WindowShell::centre(*this);
}
