#include "fight/GUIAttackUserDialog.h"

std::shared_ptr<GUIAttackUserDialog> GUIAttackUserDialog::create()
{
    auto widget = std::make_shared<GUIAttackUserDialog>();
    widget->init_construct();
    return widget;
}

GUIAttackUserDialog::GUIAttackUserDialog() : GUIWindow2("attackUserDialog", 0, 0)
{
}
