#include "location/GUISubAreaWindow.h"

#include "location/GUISubArea.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUISubAreaWindow> GUISubAreaWindow::create()
{
    auto widget = std::make_shared<GUISubAreaWindow>();
    widget->init_construct();
    return widget;
}

GUISubAreaWindow::GUISubAreaWindow() : GUIWindow2("subAreaWindow", 2, 0)
{
    view_ = GUISubArea::create();
    addWidget(view_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, 0);
    setAutoWidth(true);
    setAutoHeight(true);
    setAnimateOpenClose(false);
    bottomPanel_ = WindowShell::addBottomPanel(*this);
}

GUISubAreaWindow::~GUISubAreaWindow() = default;
