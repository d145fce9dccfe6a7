#include "data/PartyVO.h"

#include "data/PartyRole.h"
#include "data/SeaportSettings.h"
#include "data/World.h"
#include "player/UserVO.h"

void PartyVO::clear()
{
    setId(std::string());
    setTplId(0);
    setLevel(0);
    setDropMode(0);
    setInstance(false);
    members_.clear();
    items_.clear();
}

const PartyRole* PartyVO::findMemberRole(const std::string& nick) const
{
    for (const BaseUser& m : members_) {
        if (m.nick() != nick)
            continue;
        if (m.roleId() == 0)
            return nullptr;
        const AmfLongMap<PartyRole>& roles = World::instance().getPartyRoles();
        auto it = roles.find(m.roleId());
        return it == roles.end() ? nullptr : &it->second;
    }
    return nullptr;
}

std::vector<const PartyRole*> PartyVO::getAssignableRoles(const BaseUser* member, const UserVO& user) const
{
    const PartyRole* current = findMemberRole(member ? member->nick() : user.nick);
    const int32_t crewTpl = World::instance().getSeaportSettings().partyTplId();
    std::vector<const PartyRole*> out;
    for (const auto& entry : World::instance().getPartyRoles()) {
        const PartyRole& role = entry.second;
        if (role.partyTplId() != crewTpl)
            continue;
        if (current && current->id() == role.id())
            continue;
        if (role.code() == 1)
            continue;
        int holders = 0;
        for (const BaseUser& m : members_)
            holders += m.roleId() == role.id() ? 1 : 0;
        if (holders > 2)
            continue;
        out.push_back(&role);
    }
    return out;
}

std::vector<const BaseUser*> PartyVO::getSwapRoleCandidates(const BaseUser& member, const UserVO& user) const
{
    std::vector<const BaseUser*> out;
    if (tplId_ != World::instance().getSeaportSettings().partyTplId())
        return out;
    for (const BaseUser& m : members_) {
        if (m.nick() == member.nick())
            continue;
        const PartyRole* role = findMemberRole(m.nick());
        if (!role)
            continue;
        if (role->code() == 1 && !user.clanMemberHasPermission(member, "shipwright"))
            continue;
        out.push_back(&m);
    }
    return out;
}
