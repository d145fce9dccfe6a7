#include "features/bank/GUIBank.h"

std::shared_ptr<GUIBank> GUIBank::create()
{
    auto widget = std::make_shared<GUIBank>();
    widget->init_construct();
    return widget;
}

GUIBank::GUIBank() : GUIWindow2("bank", 2, 0)
{
}
