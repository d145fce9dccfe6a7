#include "features/seafight/GUIDetectedShipsWindow.h"

#include "app/Locale.h"
#include "gui/lists/GUIListPanel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIDetectedShipsWindow> GUIDetectedShipsWindow::create()
{
    auto widget = std::make_shared<GUIDetectedShipsWindow>();
    widget->init_construct();
    return widget;
}

GUIDetectedShipsWindow::GUIDetectedShipsWindow() : GUIWindow2("detectShipsWindow", 1, 0)
{
    const int32_t W = WindowShell::screenWidth();
    const int32_t H = WindowShell::screenHeight();
    setSize(W / 2, H / 2);
    setPosition(W / 2, H / 2, 3);
    setTitle(localizeText("Корабли в зоне видимости"), 0);
    list_ = GUIListPanel::create(false);
    list_->setSize(getInnerWidth(), getInnerHeight());
    list_->setPosition(getPaddingLeft(), getPaddingBottom(), 0x24);
    greatestListHeight_ = getInnerHeight();
    addWidget(list_, 0, 0.0f);
}
