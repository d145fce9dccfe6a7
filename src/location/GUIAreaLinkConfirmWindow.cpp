#include "location/GUIAreaLinkConfirmWindow.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAreaLinkConfirmWindow> GUIAreaLinkConfirmWindow::create()
{
    auto widget = std::make_shared<GUIAreaLinkConfirmWindow>();
    widget->init_construct();
    return widget;
}

GUIAreaLinkConfirmWindow::GUIAreaLinkConfirmWindow() : GUIWindow2("linkConfirmWindow", 1, 0)
{
    setFlag(WidgetFlag::SeparateLayer, true);
    setCloseButtonVisible(false);
    setHelpButtonVisible(false);
    setFlag(WidgetFlag::HidesKeyboard, true);
    WindowShell::clearBackgroundPieces(*this, {5});
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    setPosition(WindowShell::screenWidth() / 2, WindowShell::plusScaled(WindowShell::screenHeight() / 2, 100), 3);
}
