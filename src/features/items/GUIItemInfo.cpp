#include "features/items/GUIItemInfo.h"

#include "data/World.h"
#include "player/UserVO.h"

std::shared_ptr<GUIItemInfo> GUIItemInfo::create()
{
    auto widget = std::make_shared<GUIItemInfo>();
    widget->init_construct();
    return widget;
}

GUIItemInfo::GUIItemInfo() : GUIWindow2("itemInfoWindow", 0, 0)
{
}

void GUIItemInfo::rereadItem()
{
    ++rereads_;
    if (!itemId_.empty() && !World::instance().getUser().bag.findItem(itemId_))
        close();
}
