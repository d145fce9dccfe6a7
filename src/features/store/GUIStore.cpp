#include "features/store/GUIStore.h"

std::shared_ptr<GUIStore> GUIStore::create()
{
    auto widget = std::make_shared<GUIStore>();
    widget->init_construct();
    return widget;
}

GUIStore::GUIStore() : GUIWindow2("store", 0, 0)
{
}
