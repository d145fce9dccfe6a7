#include "features/chatusers/ChatUserActions.h"

#include "data/BaseUser.h"
#include "data/World.h"
#include "features/chatusers/UserMenuAction.h"
#include "player/UserVO.h"

void ChatUserActions::onExecuteAction(int32_t action, const BaseUser& target)
{
    if (target.nick().empty())
        return;
    switch (static_cast<UserMenuAction>(action)) {
    case UserMenuAction::Info:
        World::instance().getUser().getUserFullPubData(target.nick(), false);
        return;
    case UserMenuAction::Compare:
        World::instance().getUser().getUserFullPubData(target.nick(), true);
        return;
    default:
        return;
    }
}
