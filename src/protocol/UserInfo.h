#pragma once

#include "data/Action.h"
#include "data/BaseUser.h"
#include "data/BaseUserGift.h"
#include "data/BuffData.h"
#include "data/ClanType.h"
#include "data/HeroFarmPoint.h"
#include "data/ItemData.h"
#include "data/MentorsData.h"
#include "data/Money.h"
#include "data/MoneyBonus.h"
#include "data/PartyData.h"
#include "data/QueueData.h"
#include "data/RaidType.h"
#include "data/TaskData.h"
#include "data/UserHouse.h"
#include "protocol/AccessType.h"
#include "protocol/Bonus.h"
#include "protocol/CalendarItem.h"
#include "protocol/EventClassMacros.h"
#include "protocol/ExpiredOfflineItem.h"
#include "protocol/FollowedQuestType.h"
#include "protocol/GagSet.h"
#include "protocol/Loan.h"
#include "protocol/Mode.h"
#include "protocol/OnlineBonus.h"
#include "protocol/Preset.h"
#include "protocol/UserInfoRecipe.h"
#include "protocol/UserTracking.h"

// The server's description of the logged-in player: all of it when
// "userState" is true (the player model resets itself first), otherwise only
// what changed. Every field is optional; an absent one leaves that part of the
// player model as it is.
#define USER_INFO_FIELDS(F)                                                            \
    F(0, "access", boost::optional<AccessType>, access)                                \
    F(1, "agilT0", boost::optional<double>, agilT0)                                    \
    F(2, "agilT1", boost::optional<double>, agilT1)                                    \
    F(3, "areaId", boost::optional<int32_t>, areaId)                                   \
    F(4, "areaLinks", boost::optional<AmfLongMap<int32_t>>, areaLinks)                 \
    F(5, "attrs", boost::optional<AmfMap<int32_t>>, attrs)                             \
    F(6, "book", boost::optional<AmfLongMap<int32_t>>, book)                           \
    F(7, "buffs", boost::optional<AmfLongMap<BuffData>>, buffs)                        \
    F(8, "customData", boost::optional<AmfMap<std::string>>, customData)               \
    F(9, "exp", boost::optional<int32_t>, exp)                                         \
    F(10, "gender", boost::optional<int32_t>, gender)                                  \
    F(11, "ghost", boost::optional<bool>, ghost)                                       \
    F(12, "honor", boost::optional<int32_t>, honor)                                    \
    F(13, "hpT0", boost::optional<double>, hpT0)                                       \
    F(14, "hpT1", boost::optional<double>, hpT1)                                       \
    F(15, "id", boost::optional<int32_t>, id)                                          \
    F(16, "instAgilT0", boost::optional<int32_t>, instAgilT0)                          \
    F(17, "instAgilT1", boost::optional<int32_t>, instAgilT1)                          \
    F(18, "itemSkills", boost::optional<AmfMap<double>>, itemSkills)                   \
    F(19, "items", boost::optional<AmfMap<ItemData>>, items)                           \
    F(20, "kind", boost::optional<int32_t>, kind)                                      \
    F(21, "level", boost::optional<int32_t>, level)                                    \
    F(22, "maxHp", boost::optional<int32_t>, maxHp)                                    \
    F(23, "money", boost::optional<Money>, money)                                      \
    F(24, "nick", boost::optional<std::string>, nick)                                  \
    F(25, "parts", boost::optional<AmfLongMap<int32_t>>, parts)                        \
    F(26, "rank", boost::optional<int32_t>, rank)                                      \
    F(27, "registerTime", boost::optional<double>, registerTime)                       \
    F(28, "selfSkills", boost::optional<AmfMap<double>>, selfSkills)                   \
    F(29, "skills", boost::optional<AmfMap<double>>, skills)                           \
    F(30, "trend", boost::optional<int32_t>, trend)                                    \
    F(31, "gag", boost::optional<GagSet>, gag)                                         \
    F(32, "tasks", boost::optional<Tasks>, tasks)                                      \
    F(33, "calendar", boost::optional<AmfLongMap<CalendarItem>>, calendar)             \
    F(34, "dailyBonus", boost::optional<Bonus>, dailyBonus)                            \
    F(35, "onlineBonus", boost::optional<OnlineBonus>, onlineBonus)                    \
    F(36, "npcItemGroups", boost::optional<AmfLongMap<int32_t>>, npcItemGroups)        \
    F(37, "autoUseItemTpls", boost::optional<AmfLongMap<int32_t>>, autoUseItemTpls)    \
    F(38, "party", boost::optional<PartyData>, party)                                  \
    F(39, "mentors", boost::optional<MentorsData>, mentors)                            \
    F(40, "clan", boost::optional<ClanType>, clan)                                     \
    F(41, "raid", boost::optional<RaidType>, raid)                                     \
    F(42, "followedQuests", boost::optional<AmfLongMap<FollowedQuestType>>, followedQuests) \
    F(43, "recipes", boost::optional<AmfLongMap<UserInfoRecipe>>, recipes)             \
    F(44, "rank2", boost::optional<int32_t>, rank2)                                    \
    F(45, "honor2", boost::optional<int32_t>, honor2)                                  \
    F(46, "mounts", boost::optional<AmfLongMap<int32_t>>, mounts)                      \
    F(47, "activeFarmProf", boost::optional<int32_t>, activeFarmProf)                  \
    F(48, "profChangeCnt", boost::optional<int32_t>, profChangeCnt)                    \
    F(49, "fightId", boost::optional<int32_t>, fightId)                                \
    F(50, "houses", boost::optional<AmfLongMap<UserHouse>>, houses)                    \
    F(51, "admin", boost::optional<bool>, admin)                                       \
    F(52, "userTracking", boost::optional<AmfLongMap<UserTracking>>, userTracking)     \
    F(53, "farmPoints", boost::optional<AmfLongMap<HeroFarmPoint>>, farmPoints)        \
    F(54, "queueList", boost::optional<AmfLongMap<QueueData>>, queueList)              \
    F(55, "instantKillTime", boost::optional<double>, instantKillTime)                 \
    F(56, "action", boost::optional<Action>, action)                                   \
    F(57, "outward", boost::optional<core::Amf>, outward)                              \
    F(58, "moneyBonus", boost::optional<MoneyBonus>, moneyBonus)                       \
    F(59, "mode", boost::optional<Mode>, mode)                                         \
    F(60, "botTplId", boost::optional<int32_t>, botTplId)                              \
    F(61, "userState", boost::optional<bool>, userState)                               \
    F(62, "married", boost::optional<BaseUser>, married)                               \
    F(63, "invis", boost::optional<bool>, invis)                                       \
    F(64, "collections", boost::optional<AmfLongMap<int32_t>>, collections)            \
    F(65, "gifts", boost::optional<AmfLongMap<BaseUserGift>>, gifts)                   \
    F(66, "loan", boost::optional<Loan>, loan)                                         \
    F(67, "maxLoan", boost::optional<int32_t>, maxLoan)                                \
    F(68, "availableGifts", boost::optional<AmfLongMap<int32_t>>, availableGifts)      \
    F(69, "availableSmiles", boost::optional<AmfLongMap<std::string>>, availableSmiles) \
    F(70, "expiredOfflineItems", boost::optional<AmfLongMap<ExpiredOfflineItem>>, expiredOfflineItems) \
    F(71, "itemPresets", boost::optional<AmfLongMap<Preset>>, itemPresets)             \
    F(72, "fashionIds", boost::optional<AmfLongMap<int32_t>>, fashionIds)              \
    F(73, "fashionId", boost::optional<int32_t>, fashionId)                            \
    F(74, "fashionBgIds", boost::optional<AmfLongMap<int32_t>>, fashionBgIds)          \
    F(75, "fashionBgId", boost::optional<int32_t>, fashionBgId)                        \
    F(76, "freegoldStatus", boost::optional<bool>, freegoldStatus)                     \
    F(77, "npcItemGroupsExpiration", boost::optional<AmfLongMap<double>>, npcItemGroupsExpiration) \
    F(78, "achievements", boost::optional<AmfLongMap<double>>, achievements)

#define USER_INFO_TASKS_FIELDS(F)                         \
    F(0, "active", AmfLongMap<TaskData>, active)          \
    F(1, "finished", AmfLongMap<TaskData>, finished)      \
    F(2, "notActual", AmfLongMap<TaskData>, notActual)

class UserInfo : public BaseEvent {
public:
    // The player's tasks by state.
    class Tasks {
        AMF_RECORD(Tasks, USER_INFO_TASKS_FIELDS)
    };

    AMF_RECORD_EVENT_CLASS(UserInfo, ServerEventCode::UserInfo, USER_INFO_FIELDS)
};
