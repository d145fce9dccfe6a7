#include "features/collections/GUICollectionReadyWindow.h"

std::shared_ptr<GUICollectionReadyWindow> GUICollectionReadyWindow::create()
{
    auto widget = std::make_shared<GUICollectionReadyWindow>();
    widget->init_construct();
    return widget;
}

GUICollectionReadyWindow::GUICollectionReadyWindow() : GUIWindow2("collectionReadyWindow", 0, 0)
{
}
