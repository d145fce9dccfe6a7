#pragma once

#include <functional>
#include <vector>

#include "data/BaseUser.h"
#include "data/PartyItem.h"

class PartyRole;
class UserVO;

// The player's party inside the player model. An empty id means the player
// is in no party.
#define PARTY_VO_PROPERTIES(P)                         \
    P(0, "id", std::string, id, Id)                     \
    P(1, "tplId", int32_t, tplId, TplId)                \
    P(2, "level", int32_t, level, Level)                \
    P(3, "dropMode", int32_t, dropMode, DropMode)       \
    P(4, "instance", bool, instance, Instance)          \
    P(5, "", std::vector<BaseUser>, members, Members)   \
    P(6, "", AmfMap<PartyItem>, items, Items)

class PartyVO {
public:
    PARTY_VO_PROPERTIES(AMF_PROPERTY_ACCESSORS_)

    void clear();

    // The role (static table "partyRoles") of the first member with that nick;
    // null for no such member, a member without a role or a role the table
    // lacks.
    const PartyRole* findMemberRole(const std::string& nick) const;

    // The crew roles that may be given to the member (null: the player
    // himself): the roles of the ship crew's party template, except the
    // member's current role, roles of code 1 and roles three members hold.
    // The party's own template is the caller's to test.
    std::vector<const PartyRole*> getAssignableRoles(const BaseUser* member, const UserVO& user) const;

    // The other crew members with whom the member may exchange roles. A
    // member holding a role of code 1 counts only when the member is one of
    // the player's clan whose role grants "shipwright".
    std::vector<const BaseUser*> getSwapRoleCandidates(const BaseUser& member, const UserVO& user) const;

    // The members and the items in place, for the updates that change one
    // entry of a list.
    std::vector<BaseUser>& editMembers() { return members_; }
    AmfMap<PartyItem>& editItems() { return items_; }

private:
    PARTY_VO_PROPERTIES(AMF_PROPERTY_MEMBER_)
};
