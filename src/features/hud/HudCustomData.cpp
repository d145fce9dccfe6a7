#include "features/hud/HudCustomData.h"

#include "core/Amf.h"
#include "core/Base64.h"
#include "core/Model.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

void storeCustomData(const std::string& key, const core::Amf& value)
{
    if (!VeskuServer::exists())
        return;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = core::Amf("storeCustomData");
    command["key"] = core::Amf(key);
    command["val"] = core::Amf(encodeBase64(value.encodeToBytes()));
    VeskuServer::instance().sendServerCommand(command, false);
}

void storeBelt(const std::string& listName, const std::vector<int32_t>& list)
{
    if (listName != "belt" && listName != "belt2" && listName != "linked" && listName != "linked2" &&
        listName != "moroksBelt")
        return;
    core::Amf value;
    if (!list.empty()) {
        value = core::Amf::makeArray();
        for (size_t i = 0; i < list.size(); ++i)
            value[std::to_string(i).c_str()] = core::Amf(list[i]);
    }
    storeCustomData(listName + "Articles", value);
}

void setActiveBelt(const std::string& name, bool store)
{
    UserVO& user = World::instance().getUser();
    if (name.empty() || name == user.activeBelt)
        return;
    user.activeBelt = name;
    EventParams p;
    p["belt"] = name;
    Model::instance()->queueEvent(Evt::BeltChanged, p);
    if (!store)
        return;
    user.bottomPanelSettingsMobile["belt"] = core::Amf(name);
    storeCustomData("bottomPanelSettingsMobile", user.bottomPanelSettingsMobile);
}

void setChatState(bool open)
{
    UserVO& user = World::instance().getUser();
    user.chatState = open;
    storeCustomData("chatState", core::Amf(open));
}
