#pragma once

#include "data/BaseUser.h"
#include "data/ItemData.h"

// A player with his items (a trade side, a viewed profile).
#define USER_PROPERTIES(P) P(0, "items", AmfMap<ItemData>, items, Items)

class User : public BaseUser {
    AMF_PROPERTIES(User, USER_PROPERTIES)
public:
    static User fromAmf(const core::Amf& source)
    {
        User u;
        u.readUser(source);
        return u;
    }

protected:
    void readUser(const core::Amf& source)
    {
        readBaseUserFields(source);
        readProperties(source);
    }
};
