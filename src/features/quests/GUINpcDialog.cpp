#include "features/quests/GUINpcDialog.h"

std::shared_ptr<GUINpcDialog> GUINpcDialog::create()
{
    auto widget = std::make_shared<GUINpcDialog>();
    widget->init_construct();
    return widget;
}

GUINpcDialog::GUINpcDialog() : GUIWindow2("npcDialog", 1, 0)
{
    rowsByTag_.max_load_factor(1.0f);
    actionsByTag_.max_load_factor(1.0f);
    currentItemTag_ = -1;
    setFlag(WidgetFlag::SeparateLayer, true);
    setHelpButtonVisible(false);
}
