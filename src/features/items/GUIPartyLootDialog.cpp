#include "features/items/GUIPartyLootDialog.h"

std::shared_ptr<GUIPartyLootDialog> GUIPartyLootDialog::create()
{
    auto widget = std::make_shared<GUIPartyLootDialog>();
    widget->init_construct();
    return widget;
}

GUIPartyLootDialog::GUIPartyLootDialog() : GUIWindow2("partyLootDialog", 1, 0)
{
}
