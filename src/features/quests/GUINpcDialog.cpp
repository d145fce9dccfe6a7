#include "features/quests/GUINpcDialog.h"

std::shared_ptr<GUINpcDialog> GUINpcDialog::create()
{
    auto widget = std::make_shared<GUINpcDialog>();
    widget->init_construct();
    return widget;
}

GUINpcDialog::GUINpcDialog() : GUIWindow2("npcDialog", 0, 0)
{
}
