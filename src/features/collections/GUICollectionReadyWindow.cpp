#include "features/collections/GUICollectionReadyWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUICollectionReadyWindow> GUICollectionReadyWindow::create()
{
    auto widget = std::make_shared<GUICollectionReadyWindow>();
    widget->init_construct();
    return widget;
}

GUICollectionReadyWindow::GUICollectionReadyWindow() : GUIWindow2("collectionReadyWindow", 1, 0)
{
    setTitle(localizeText("Коллекция собрана"), 0);
    WindowShell::setOpenSound(*this, "vesku_collections");
}
