#include "features/hud/HudCustomData.h"

#include "core/Amf.h"
#include "core/Model.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

std::string encodeBase64Text(const std::vector<uint8_t>& bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i < bytes.size()) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= uint32_t(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

void storeCustomData(const std::string& key, const core::Amf& value)
{
    if (!VeskuServer::exists())
        return;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = core::Amf("storeCustomData");
    command["key"] = core::Amf(key);
    command["val"] = core::Amf(encodeBase64Text(value.encodeToBytes()));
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
