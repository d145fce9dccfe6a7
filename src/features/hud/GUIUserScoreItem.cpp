#include "features/hud/GUIUserScoreItem.h"

std::shared_ptr<GUIUserScoreItem> GUIUserScoreItem::create(const std::string& nick, int32_t width)
{
    auto item = std::make_shared<GUIUserScoreItem>();
    item->init_construct();
    item->nick_ = nick;
    item->setSize(width, 0);
    return item;
}
