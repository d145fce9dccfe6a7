#include "fight/GUICurseUserDialog.h"

std::shared_ptr<GUICurseUserDialog> GUICurseUserDialog::create()
{
    auto widget = std::make_shared<GUICurseUserDialog>();
    widget->init_construct();
    return widget;
}

GUICurseUserDialog::GUICurseUserDialog() : GUIWindow2("curseUserDialog", 0, 0)
{
}
