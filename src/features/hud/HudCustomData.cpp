#include "features/hud/HudCustomData.h"

#include "core/Amf.h"
#include "data/World.h"
#include "player/UserVO.h"

void storeCustomData(const std::string& key, const core::Amf& value)
{
    World::instance().getUser().storeCustomData(value, key);
}

void storeBelt(const std::string& listName, const std::vector<int32_t>& list)
{
    if (listName != "belt" && listName != "belt2" && listName != "linked" && listName != "linked2" &&
        listName != "moroksBelt")
        return;
    World::instance().getUser().storeCustomData(UserVO::beltValue(list), listName + "Articles");
}

void setActiveBelt(const std::string& name, bool store) { World::instance().getUser().setActiveBelt(name, store); }

void setChatState(bool open) { World::instance().getUser().setChatState(open); }
