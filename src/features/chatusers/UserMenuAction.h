#pragma once

#include "engine/ccColor3B.h"

#include <cstdint>
#include <map>
#include <string>

// The actions of the user menu, one row each; the id is the row's action id
// and the argument of ChatUserActions::onExecuteAction.
//   X(enumerator, id, caption, icon file, colour name; empty: the fixed colour)
#define USER_MENU_ACTIONS(X)                                                                    \
    X(Prison, 118, "Посадить в тюрьму", "complain.png", "standart")                            \
    X(Gag, 119, "Наложить кляп", "complain.png", "standart")                                   \
    X(Ungag, 120, "Снять кляп", "complain.png", "standart")                                    \
    X(WritePrivate, 121, "Написать лично", "private_red.png", "standart")                      \
    X(Write, 122, "Написать", "private.png", "standart")                                       \
    X(Attack, 123, "Напасть", "attack.png", "standart")                                        \
    X(Info, 124, "Информация", "information.png", "standart")                                  \
    X(Compare, 125, "Сравнить", "information.png", "standart")                                 \
    X(AddFriend, 126, "Предложить дружбу", "inviteFriend.png", "standart")                     \
    X(RemoveFriend, 127, "Удалить из друзей", "removeFriend.png", "standart")                  \
    X(CreateRaid, 128, "Создать рейд", "inviteRaid.png", "standart")                           \
    X(DisbandRaid, 129, "Расформировать рейд", "removeRaid.png", "standart")                   \
    X(InviteToRaid, 130, "Пригласить в рейд", "inviteRaid.png", "standart")                    \
    X(LeaveRaid, 131, "Выйти из рейда", "removeRaid.png", "standart")                          \
    X(KickFromRaid, 132, "Исключить из рейда", "removeRaid.png", "standart")                   \
    X(GiveRaidLeadership, 133, "Передать лидерство (рейд)", "leader.png", "standart")          \
    X(CreateParty, 134, "Создать группу", "inviteGroup.png", "standart")                       \
    X(DisbandParty, 135, "Расформировать группу", "removeGroup.png", "standart")               \
    X(InviteToParty, 136, "Пригласить в группу", "inviteGroup.png", "standart")                \
    X(LeaveParty, 137, "Выйти из группы", "removeGroup.png", "standart")                       \
    X(KickFromParty, 138, "Исключить из группы", "removeGroup.png", "standart")                \
    X(GivePartyLeadership, 139, "Передать лидерство (группа)", "leader.png", "standart")       \
    X(InviteToShip, 140, "Пригласить на корабль", "inviteShip.png", "standart")                \
    X(SetCrewRole, 141, "Назначить роль", "setRole.png", "standart")                           \
    X(SendAshore, 142, "Выгнать на берег", "teleport.png", "standart")                         \
    X(SwapCrewRoles, 143, "Обменять роли", "swapRoles.png", "standart")                        \
    X(DeposeCaptain, 144, "Низложить капитана", "kickCaptain.png", "standart")                 \
    X(ClanInfo, 145, "Информация о клане", "information.png", "standart")                      \
    X(InviteToClan, 146, "Пригласить в клан", "inviteGuild.png", "standart")                   \
    X(Trade, 147, "Торговать", "trade.png", "standart")                                        \
    X(Curse, 148, "Наложить порчу", "new_useraction_curse2.png", "standart")                   \
    X(SetMachinoidOn, 149, "Натравить машинойда", "new_useraction_curse2.png", "standart")     \
    X(Heal, 150, "Лечить", "heal.png", "standart")                                             \
    X(ClanGift, 151, "Подарок клану", "giftGuild.png", "standart")                             \
    X(Gift, 152, "Подарок", "sendGift.png", "standart")                                        \
    X(Ignore, 153, "Игнорировать", "ignore.png", "sadar")                                      \
    X(Unignore, 154, "Перестать игнорировать", "unignore.png", "")

enum class UserMenuAction : int32_t {
#define USER_MENU_ACTION_ENUM_(name, id, caption, icon, color) name = id,
    USER_MENU_ACTIONS(USER_MENU_ACTION_ENUM_)
#undef USER_MENU_ACTION_ENUM_
};

// One row of the user menu: the translated caption, the full icon path and
// the caption's colour.
struct UserMenuItem {
    std::string caption;
    std::string icon;
    cocos2d::ccColor3B color{0, 0, 0};
};

// By action id, each id at most once; the menu shows the highest id on top.
using UserMenuItems = std::map<int32_t, UserMenuItem>;

// The row of the action (its caption translated).
UserMenuItem makeUserMenuItem(UserMenuAction action);
