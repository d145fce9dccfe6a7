#include "fight/GUIHealerDialog.h"

std::shared_ptr<GUIHealerDialog> GUIHealerDialog::create()
{
    auto widget = std::make_shared<GUIHealerDialog>();
    widget->init_construct();
    return widget;
}

GUIHealerDialog::GUIHealerDialog() : GUIWindow2("healerDialog", 0, 0)
{
}
