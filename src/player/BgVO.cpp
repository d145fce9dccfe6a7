#include "player/BgVO.h"

#include "core/Amf.h"
#include "data/Attr.h"
#include "data/BgPhase.h"
#include "data/BgRole.h"
#include "data/CatacombMap.h"
#include "data/World.h"

BgUser::BgUser(const core::Amf& object)
    : BaseUser(readBaseUser(object))
    , roleId(object["roleId"].toInt())
    , score(object["score"].toInt())
    , unbound(object["unbound"].toInt() != 0)
{
}

void BgVO::read(const core::Amf& state)
{
    if (state.isArray()) {
        if (state.hasKey("phaseId"))
            phaseId = state["phaseId"].toInt();
        if (state.hasKey("tplId"))
            tplId = state["tplId"].toInt();
        if (state.hasKey("phaseFinishTime"))
            phaseFinishTime = state["phaseFinishTime"].toDouble();
        if (state.hasKey("winnerTeam"))
            winnerTeam = state["winnerTeam"].toInt();
        if (state.hasKey("team"))
            team = state["team"].toInt();
        if (state.hasKey("users")) {
            std::map<int32_t, BgUser> fresh;
            for (const auto& entry : readAmfLongMap<core::Amf>(state["users"]))
                fresh[entry.first] = BgUser(entry.second);
            users = std::move(fresh);
        }
        if (state.hasKey("attrs")) {
            attrs.clear();
            for (const auto& entry : readAmfMap<double>(state["attrs"]))
                attrs[entry.first] = entry.second;
        }
    }
    for (const auto& user : users)
        roleByNick[user.second.nick()] = user.second.roleId;
}

const BgRole* BgVO::getUserRole(const std::string& nick) const
{
    const auto role = roleByNick.find(nick);
    if (role == roleByNick.end())
        return nullptr;
    const auto& table = World::instance().getBgRoles();
    const auto it = table.find(role->second);
    return it == table.end() ? nullptr : &it->second;
}

const Attr* BgVO::getPhaseAttr() const
{
    if (phaseId == 0)
        return nullptr;
    const auto& phases = World::instance().getBgPhases();
    const auto phase = phases.find(phaseId);
    return phase == phases.end() ? nullptr : World::instance().getAttr(phase->second.attr());
}

CatacombMapInfo getCatacombMapInfo(int32_t mapId)
{
    CatacombMapInfo info;
    const auto& maps = World::instance().getCatacombMaps();
    const auto it = maps.find(mapId);
    if (it == maps.end())
        return info;
    const CatacombMap& row = it->second;
    info.id = mapId;
    info.mapAttribute = row.mapAttribute();
    info.width = row.width();
    info.height = row.height();
    info.eventId = row.eventId();
    const std::string& stamp = row.mapStamp();
    info.mapStamp.reserve(stamp.size());
    for (size_t i = 0; i < stamp.size(); ++i) {
        if (stamp[i] == '\r' && i + 1 < stamp.size() && stamp[i + 1] == '\n') {
            ++i;
            continue;
        }
        info.mapStamp += stamp[i];
    }
    return info;
}
