#include "features/items/GUIPersWindow.h"

#include "app/Locale.h"

std::shared_ptr<GUIPersWindow> GUIPersWindow::create()
{
    auto widget = std::make_shared<GUIPersWindow>();
    widget->init_construct();
    return widget;
}

GUIPersWindow::GUIPersWindow() : GUIWindow2("bag", 2, 0)
{
    setLayout(2, 0);
    setChildAlignment(0x14);
    setSuperTitle(localizeText("Персонаж"));
    soundByEvt()[Evt::WindowOpened] = "bag";
    setFlag(WidgetFlag::GroupMember, true);
    buildPanels();
}

GUIPersWindow::~GUIPersWindow() = default;

void GUIPersWindow::buildPanels()
{
    for (GUIWidgetPtr* panel : {&persPanel_, &bagPanel_, &presetsPanel_}) {
        if (*panel)
            removeWidget(*panel);
        panel->reset();
    }
    fitToScreen(2.0f);
}

void GUIPersWindow::refreshBagMarks()
{
    if (bagOpen_)
        ++bagMarkRefreshes_;
    else
        bagBuilt_ = false;
}
