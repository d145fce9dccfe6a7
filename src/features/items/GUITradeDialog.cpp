#include "features/items/GUITradeDialog.h"

std::shared_ptr<GUITradeDialog> GUITradeDialog::create()
{
    auto widget = std::make_shared<GUITradeDialog>();
    widget->init_construct();
    return widget;
}

GUITradeDialog::GUITradeDialog() : GUIWindow2("tradeDialogWindow", 3, 0)
{
}
