#include "features/auction/GUIAuction.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAuction> GUIAuction::create()
{
    auto widget = std::make_shared<GUIAuction>();
    widget->init_construct();
    return widget;
}

GUIAuction::GUIAuction() : GUIWindow2("auction", 2, 0)
{
    setSuperTitle(localizeText("Аукцион"));
    setHelpButtonVisible(true);
    WindowShell::setOpenSound(*this, "auction");
    fitToScreen(2.0f);
}

void GUIAuction::openBuyPage(int32_t itemTplId)
{
    if (!built_)
        setupWidgets();
    page_ = Page::Buy;
    targetId_ = itemTplId;
    open();
}

void GUIAuction::openCreateLot(const std::string& itemId, int32_t price, bool fromFollow)
{
    (void)fromFollow;
    if (!built_)
        setupWidgets();
    page_ = Page::CreateLot;
    lotItemId_ = itemId;
    lotPrice_ = price;
    open();
}

void GUIAuction::refreshLotTable()
{
    // The lot table belongs to the lot page, which the pages' own code builds.
    if (sellPage_)
        ++lotTableRefreshes_;
}
