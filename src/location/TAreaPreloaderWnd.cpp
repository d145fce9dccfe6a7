#include "location/TAreaPreloaderWnd.h"

std::shared_ptr<TAreaPreloaderWnd> TAreaPreloaderWnd::create()
{
    auto widget = std::make_shared<TAreaPreloaderWnd>();
    widget->init_construct();
    return widget;
}

TAreaPreloaderWnd::TAreaPreloaderWnd()
{
    setName("areaPreloader");
    setFlag(WidgetFlag::Open, false);
    setVisible(false);
    setSeparateLayer(true);
    setAnimateOpenClose(true);
    setRaiseOnSelect(true);
    setFlag(WidgetFlag::HidesKeyboard, true);
}
