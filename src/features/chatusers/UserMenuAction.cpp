#include "features/chatusers/UserMenuAction.h"

#include "app/Locale.h"
#include "core/NamedColors.h"

UserMenuItem makeUserMenuItem(UserMenuAction action)
{
    UserMenuItem item;
    switch (action) {
#define USER_MENU_ACTION_ITEM_(name, id, captionText, iconFile, colorName)                              \
    case UserMenuAction::name:                                                                          \
        item.caption = localizeText(captionText);                                                       \
        item.icon = std::string("static/data/gui/user_menu/") + iconFile;                               \
        item.color = *colorName ? getNamedColor(colorName) : cocos2d::ccColor3B{0, 56, 0};              \
        break;
        USER_MENU_ACTIONS(USER_MENU_ACTION_ITEM_)
#undef USER_MENU_ACTION_ITEM_
    }
    return item;
}
