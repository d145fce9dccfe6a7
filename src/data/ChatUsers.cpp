#include "data/ChatUsers.h"

void ChatUsers::applyTo(AmfLongMap<BaseUser>& list) const
{
    list.clear();
    for (const auto& u : users_)
        list[u.second.id()] = u.second;
}
