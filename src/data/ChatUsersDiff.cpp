#include "data/ChatUsersDiff.h"

void ChatUsersDiff::applyTo(AmfLongMap<BaseUser>& list) const
{
    for (const auto& out : usersOut_)
        list.erase(out.second);
    for (const auto& u : usersIn_)
        list[u.second.id()] = u.second;
}
