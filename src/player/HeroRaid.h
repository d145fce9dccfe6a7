#pragma once

#include "data/BaseUser.h"

#include <string>
#include <vector>

// The raid the player belongs to.
class HeroRaid {
public:
    const std::string& getId() const { return id; }
    void setId(const std::string& value) { id = value; }

    // Empty while the player is in no raid.
    std::string id;
    std::vector<BaseUser> members;
};
