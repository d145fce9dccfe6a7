#pragma once

#include <cstdint>
#include <map>
#include <string>

// The player's battleground state.
class BgVO {
public:
    // A member's role; field 0 of the server's record.
    struct Role {
        int32_t roleId = 0;
    };

    // "tplId", 0 off a battleground.
    int32_t getTplId() const { return tplId; }
    bool isFinished() const { return finished; }
    // The role of the member with that nick; null when absent.
    const Role* getUserRole(const std::string& nick) const
    {
        const auto it = roles.find(nick);
        return it == roles.end() ? nullptr : &it->second;
    }

    // Set while the player takes part in a battleground.
    bool active = false;
    int32_t tplId = 0;
    bool finished = false;
    int32_t phaseId = 0;
    std::map<std::string, Role> roles;
};
