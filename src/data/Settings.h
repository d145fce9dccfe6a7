#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// The server-wide game settings (static table "settings", one record).
#define SETTINGS_FIELDS(F) \
    F(0, "allowedDomains", std::string, allowedDomains)                                     \
    F(1, "healerItemKindId", int32_t, healerItemKindId)                                     \
    F(2, "botDragonGroupId", int32_t, botDragonGroupId)                                     \
    F(3, "brokenItemMult", double, brokenItemMult)                                          \
    F(4, "enMapPicture", std::string, enMapPicture)                                         \
    F(5, "finishRecipeCost", int32_t, finishRecipeCost)                                     \
    F(6, "friendListMaxSize", int32_t, friendListMaxSize)                                   \
    F(7, "gameInfo", std::string, gameInfo)                                                 \
    F(8, "globalStoreNpc", int32_t, globalStoreNpc)                                         \
    F(9, "interKindClan", int32_t, interKindClan)                                           \
    F(10, "invisBotTplId", int32_t, invisBotTplId)                                          \
    F(11, "invisDragonBotTplId", int32_t, invisDragonBotTplId)                              \
    F(12, "invisItemTplId", int32_t, invisItemTplId)                                        \
    F(13, "invisMarkItemKind", int32_t, invisMarkItemKind)                                  \
    F(14, "joinClanCost", double, joinClanCost)                                             \
    F(15, "joinClanLevel", int32_t, joinClanLevel)                                          \
    F(16, "levelCap", int32_t, levelCap)                                                    \
    F(17, "hairLookGroupId", int32_t, hairLookGroupId)                                      \
    F(18, "mapSrc", std::string, mapSrc)                                                    \
    F(19, "minAssaultLevel", int32_t, minAssaultLevel)                                      \
    F(20, "minTeleportLevel", int32_t, minTeleportLevel)                                    \
    F(21, "minDailyBonusLevel", int32_t, minDailyBonusLevel)                                \
    F(22, "offlineDelay", int32_t, offlineDelay)                                            \
    F(23, "prisonArea", int32_t, prisonArea)                                                \
    F(24, "refundRate", double, refundRate)                                                 \
    F(25, "ruMapPicture", std::string, ruMapPicture)                                        \
    F(26, "teleportItemTplId", int32_t, teleportItemTplId)                                  \
    F(27, "tradeMinLevel", int32_t, tradeMinLevel)                                          \
    F(28, "injuryHealBaseCost", int32_t, injuryHealBaseCost)                                \
    F(29, "injuryHealK", double, injuryHealK)                                               \
    F(30, "injuryHealTax", double, injuryHealTax)                                           \
    F(31, "removeEnchantRefundRate", double, removeEnchantRefundRate)                       \
    F(32, "freeProfChangeCnt", int32_t, freeProfChangeCnt)                                  \
    F(33, "profChangePrice", double, profChangePrice)                                       \
    F(34, "changeAreaDelay", int32_t, changeAreaDelay)                                      \
    F(35, "dragonCharGroup", AmfLongMap<int32_t>, dragonCharGroup)                          \
    F(36, "noTeleportItemTpls", AmfLongMap<int32_t>, noTeleportItemTpls)                    \
    F(37, "mainMapId", int32_t, mainMapId)                                                  \
    F(38, "instantKillCooldown", int32_t, instantKillCooldown)                              \
    F(39, "recomendedItemsLevelCap", int32_t, recomendedItemsLevelCap)                      \
    F(40, "questItemId", AmfLongMap<int32_t>, questItemId)                                  \
    F(41, "dailyBonusPicture", std::string, dailyBonusPicture)                              \
    F(42, "openGraphURI", std::string, openGraphURI)                                        \
    F(43, "fightResultURI", std::string, fightResultURI)                                    \
    F(44, "eventResultURI", std::string, eventResultURI)                                    \
    F(45, "clanInfoURI", std::string, clanInfoURI)                                          \
    F(46, "bankMode", std::string, bankMode)                                                \
    F(47, "mobileFBAppName", std::string, mobileFBAppName)                                  \
    F(48, "bugReportToken", std::string, bugReportToken)                                    \
    F(49, "lowHpWarningLevelCap", int32_t, lowHpWarningLevelCap)                            \
    F(50, "lowHpWarningPercent", int32_t, lowHpWarningPercent)                              \
    F(51, "foodAutoUseGroupId", int32_t, foodAutoUseGroupId)                                \
    F(52, "localNotificationTime", int32_t, localNotificationTime)                          \
    F(53, "forceLinkedItemTpls", AmfLongMap<int32_t>, forceLinkedItemTpls)                  \
    F(54, "iosRateGame", std::string, iosRateGame)                                          \
    F(55, "amazonRateGame", std::string, amazonRateGame)                                    \
    F(56, "androidRateGame", std::string, androidRateGame)                                  \
    F(57, "denyAuctionAttr", std::string, denyAuctionAttr)                                  \
    F(58, "loanValidity", double, loanValidity)                                             \
    F(59, "showLoanPageOnMobile", bool, showLoanPageOnMobile)                               \
    F(60, "notCompareSlots", core::Amf, notCompareSlots)                                    \
    F(61, "auctionLotDuration", int32_t, auctionLotDuration)                                \
    F(62, "hairColorPrice", int32_t, hairColorPrice)                                        \
    F(63, "skinTintPrice", int32_t, skinTintPrice)                                          \
    F(64, "mixTrendAttr", std::string, mixTrendAttr)                                        \
    F(65, "noValueItemsAttr", std::string, noValueItemsAttr)                                \
    F(66, "promoVideo", std::string, promoVideo)                                            \
    F(67, "promoVideoDesktop", std::string, promoVideoDesktop)                              \
    F(68, "bagBoostItemTplId", int32_t, bagBoostItemTplId)                                  \
    F(69, "condTeleport", ExpressionTree, condTeleport)                                     \
    F(70, "mulHugeMobileIAP", int32_t, mulHugeMobileIAP)                                    \
    F(71, "specOfferPicture", std::string, specOfferPicture)                                \
    F(72, "textUpdateNeed", boost::optional<std::string>, textUpdateNeed)                   \
    F(73, "textUpdateMay", boost::optional<std::string>, textUpdateMay)                     \
    F(74, "downloadAllCounter", boost::optional<int32_t>, downloadAllCounter)               \
    F(75, "downloadAllCounterAndroid", boost::optional<int32_t>, downloadAllCounterAndroid) \
    F(76, "pingTimeout", boost::optional<int32_t>, pingTimeout)                             \
    F(77, "inGameClanSupport", boost::optional<std::string>, inGameClanSupport)             \
    F(78, "itemExpiredNotificationWarning", double, itemExpiredNotificationWarning)         \
    F(79, "kindSetOfArrows", int32_t, kindSetOfArrows)                                      \
    F(80, "giftSubtype", int32_t, giftSubtype)                                              \
    F(81, "minLevelForMultipleLinkPresets", int32_t, minLevelForMultipleLinkPresets)        \
    F(82, "fgLevelDaily", int32_t, fgLevelDaily)                                            \
    F(83, "fgLevelChest", int32_t, fgLevelChest)                                            \
    F(84, "fgLevelFightEnd", int32_t, fgLevelFightEnd)                                      \
    F(85, "fgLevelBank", int32_t, fgLevelBank)                                              \
    F(86, "survival", double, survival)                                                     \
    F(87, "minLevelCatacomb", int32_t, minLevelCatacomb)                                    \
    F(88, "zendesk", std::string, zendesk)                                                  \
    F(89, "minExpireTimeForAuction", int32_t, minExpireTimeForAuction)                      \
    F(90, "mechanoidKinds", AmfLongMap<int32_t>, mechanoidKinds)                            \
    F(91, "flagmanChatColors", AmfLongMap<std::string>, flagmanChatColors)                  \
    F(92, "tutorialBackground", double, tutorialBackground)                                 \
    F(93, "firstInitialTutorial", std::string, firstInitialTutorial)                        \
    F(94, "lastInitialTutorial", std::string, lastInitialTutorial)                          \
    F(95, "mentors", std::string, mentors)                                                  \
    F(96, "mentorIcon", std::string, mentorIcon)                                           

class Settings {
    AMF_RECORD(Settings, SETTINGS_FIELDS)
};
AMF_RECORD_READER(Settings, readSettings)

// The record as text for a log: every present field by its member name, with
// secret values ("bugReportToken") masked.
std::string describeSettings(const Settings& settings);
