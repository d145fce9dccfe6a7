#include "features/chatusers/GUIActionDialog.h"

std::shared_ptr<GUIActionDialog> GUIActionDialog::create()
{
    auto widget = std::make_shared<GUIActionDialog>();
    widget->init_construct();
    return widget;
}

GUIActionDialog::GUIActionDialog() : GUIWindow2("actionDialog", 0, 0)
{
}
