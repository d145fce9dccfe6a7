#include "features/chatusers/GUIChangeRoleDialog.h"

std::shared_ptr<GUIChangeRoleDialog> GUIChangeRoleDialog::create()
{
    auto widget = std::make_shared<GUIChangeRoleDialog>();
    widget->init_construct();
    return widget;
}

GUIChangeRoleDialog::GUIChangeRoleDialog() : GUIWindow2("changeRoleDialog", 0, 0)
{
}
