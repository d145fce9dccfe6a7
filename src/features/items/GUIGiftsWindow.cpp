#include "features/items/GUIGiftsWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIGiftsWindow> GUIGiftsWindow::create()
{
    auto widget = std::make_shared<GUIGiftsWindow>();
    widget->init_construct();
    return widget;
}

GUIGiftsWindow::GUIGiftsWindow() : GUIWindow2("giftsWindow", 2, 0)
{
    setSuperTitle(localizeText("Подарки"));
    setFlag(WidgetFlag::GroupMember, true);
    setHelpButtonVisible(true);
    setupWidgets();
}

void GUIGiftsWindow::setupWidgets()
{
    if (content_)
        removeWidget(content_, true);
    content_ = WindowShell::autoFrame(FrameLayout::Vertical, WindowShell::scaled(10), 3);
    addWidget(content_, 0, 0.0f);
}

void GUIGiftsWindow::openForReceiver(GUIGiftsWindow* window, const std::string& name, int32_t clan)
{
    if (!window)
        return;
    window->recipient_ = name;
    window->forClan_ = clan != 0;
    if (window->needsRebuild_) {
        window->needsRebuild_ = false;
        window->setupWidgets();
    }
    window->open();
}
