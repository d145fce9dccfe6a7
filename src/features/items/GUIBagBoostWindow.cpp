#include "features/items/GUIBagBoostWindow.h"

#include "app/Locale.h"
#include "data/Settings.h"
#include "data/World.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIBagBoostWindow> GUIBagBoostWindow::create()
{
    auto widget = std::make_shared<GUIBagBoostWindow>();
    widget->init_construct();
    return widget;
}

GUIBagBoostWindow::GUIBagBoostWindow() : GUIWindow2("bagBoostWindow", 1, 0)
{
    setTitle(localizeText("Рюкзак переполнен"), 0);
    setLayout(FrameLayout::Vertical, 0);
    setSize(WindowShell::scaled(900), 0);
    setAutoHeight(true);
    WindowShell::centre(*this);
    boostItemTplId_ = World::instance().getSettings().bagBoostItemTplId();
}
