#include "location/TAreaPreloaderWnd.h"

std::shared_ptr<TAreaPreloaderWnd> TAreaPreloaderWnd::create()
{
    auto widget = std::make_shared<TAreaPreloaderWnd>();
    widget->init_construct();
    return widget;
}

TAreaPreloaderWnd::TAreaPreloaderWnd() : GUIWindow2("areaPreloader", 0, 0)
{
}
