#pragma once

#include "data/BaseUser.h"

#include <cstdint>
#include <map>
#include <string>

class Attr;
class BgRole;

namespace core {
class Amf;
}

// A battleground participant: the player record with role, score and the
// unbound flag.
class BgUser : public BaseUser {
public:
    BgUser() = default;
    explicit BgUser(const core::Amf& object);

    int32_t getRoleId() const { return roleId; }
    void setRoleId(int32_t value) { roleId = value; }
    int32_t getScore() const { return score; }
    void setScore(int32_t value) { score = value; }
    bool isUnbound() const { return unbound; }
    void setUnbound(bool value) { unbound = value; }

    // A "bgRoles" key.
    int32_t roleId = 0;
    int32_t score = 0;
    bool unbound = false;
};

// The battleground the player takes part in.
class BgVO {
public:
    // "tplId", 0 off a battleground.
    int32_t getTplId() const { return tplId; }
    bool isFinished() const { return finished != 0; }

    // Copies the present keys of a battleground state object; absent keys
    // keep their member. Afterwards every participant's role is noted by nick
    // (entries are added or overwritten, never removed).
    void read(const core::Amf& state);
    // The "bgRoles" row of the participant's role; null when unknown.
    const BgRole* getUserRole(const std::string& nick) const;
    // The "attrs" row named by the current phase's "attr"; null without one.
    const Attr* getPhaseAttr() const;

    // Set in a state built by the battleground info command.
    bool active = false;
    std::map<std::string, int32_t> roleByNick;
    int32_t team = 0;
    // A "bgPhases" key; 0 = none.
    int32_t phaseId = 0;
    int32_t tplId = 0;
    double phaseFinishTime = 0.0;
    int32_t finished = 0;
    int32_t winnerTeam = 0;
    std::map<int32_t, BgUser> users;
    std::map<std::string, double> attrs;
};

// A catacomb map's row as the catacomb map window reads it; all zero and empty
// for an unknown map.
struct CatacombMapInfo {
    int32_t id = 0;
    int32_t mapAttribute = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t eventId = 0;
    // With every carriage-return line-feed pair removed.
    std::string mapStamp;
};
CatacombMapInfo getCatacombMapInfo(int32_t mapId);
