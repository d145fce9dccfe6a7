#include "features/items/GUIChest.h"

#include "app/Locale.h"

std::shared_ptr<GUIChest> GUIChest::create()
{
    auto widget = std::make_shared<GUIChest>();
    widget->init_construct();
    return widget;
}

GUIChest::GUIChest() : GUIWindow2("chest", 2, 0)
{
    setFlag(WidgetFlag::GroupMember, true);
    setSuperTitle(localizeText("Сундук"));
    setChildAlignment(0x14);
}
