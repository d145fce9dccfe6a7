#include "features/items/GUIDressRoom.h"

#include "app/Locale.h"

std::shared_ptr<GUIDressRoom> GUIDressRoom::create()
{
    auto widget = std::make_shared<GUIDressRoom>();
    widget->init_construct();
    return widget;
}

GUIDressRoom::GUIDressRoom() : GUIWindow2("dressroom", 2, 0)
{
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Цирюльня"));
    setFlag(WidgetFlag::GroupMember, true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x11);
}
