#include "features/chatusers/GUIUserCompare.h"

#include "app/Locale.h"

std::shared_ptr<GUIUserCompare> GUIUserCompare::create()
{
    auto widget = std::make_shared<GUIUserCompare>();
    widget->init_construct();
    return widget;
}

GUIUserCompare::GUIUserCompare() : GUIWindow2("userCompare", 2, 0)
{
    fitToScreen(2.0f);
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(0x14);
    setFlag(WidgetFlag::GroupMember, true);
    setSuperTitle(localizeText("Сравнение персонажей"));
}
