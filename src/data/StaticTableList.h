#pragma once

#include <cstdint>
#include <string>

#include "data/AmfLongMap.h"
#include "data/AmfMap.h"

// The static data tables, one line per table in the order the data load
// registers them:
//
//   X(key, Name, Kind, Type)
//
//   key   the table's key as an identifier; #key is the text the server uses
//         in its configuration and file names ("areaBots").
//   Name  the key with its first letter in upper case: World::getName(),
//         World::setName(table), and the member key##_ of WorldData.
//   Kind  the container: LongMap (AmfLongMap<Type>, keyed by a 32-bit id),
//         Map (AmfMap<Type>, keyed by text), MapWithSource (an AmfMap<Type>
//         whose setter also takes the name of the file it came from) or One
//         (a single Type record read from the file's top value).
//   Type  the element or record type: a record class (declared as `class`
//         at global scope or in namespace Template; forward declared below),
//         or a plain element (AmfMap<int32_t>, std::string).
//
// A table whose record type is not part of the build yet stands in its place
// as a block comment /* X(...) */ so the order stays complete; taking it in
// means removing the comment marks and including the record's header from
// data/StaticTableRecords.h. Every expansion (WorldData's members, the
// getters and setters, the parse and store functions, the load registry and
// the tests) follows from this list alone.
#define TARVENOR_STATIC_TABLES(X) \
    X(settings, Settings, One, Settings) \
    X(areaBots, AreaBots, LongMap, AreaBot) \
    X(areas, Areas, LongMap, Area) \
    X(areaLinkConfirmations, AreaLinkConfirmations, LongMap, AreaLinkConfirmation) \
    X(areaLinks, AreaLinks, LongMap, AreaLink) \
    X(achievements, Achievements, LongMap, Achievement) \
    X(achievementsGroups, AchievementsGroups, LongMap, AchievementsGroup) \
    X(achievementsSubGroups, AchievementsSubGroups, LongMap, AchievementsSubGroup) \
    X(botTpls, BotTpls, LongMap, BotTpl) \
    X(buffItems, BuffItems, LongMap, BuffItem) \
    X(vipBuffGroups, VipBuffGroups, LongMap, VipBuffGroup) \
    X(levels, Levels, LongMap, Level) \
    X(ranks, Ranks, LongMap, Rank) \
    X(ranks2, Ranks2, LongMap, Rank2) \
    X(itemTpls, ItemTpls, LongMap, ItemTpl) \
    X(fightConst, FightConst, Map, AmfMap<int32_t>) \
    X(spells, Spells, LongMap, Spell) \
    X(dmgTypes, DmgTypes, LongMap, DmgType) \
    X(stands, Stands, LongMap, FightStand) \
    X(itemKinds, ItemKinds, LongMap, ItemKind) \
    X(itemSubtypes, ItemSubtypes, LongMap, ItemSubType) \
    X(itemTypes, ItemTypes, LongMap, ItemType) \
    X(itemCategories, ItemCategories, LongMap, ItemCategory) \
    X(userConditions, UserConditions, LongMap, UserCondition) \
    X(userValues, UserValues, LongMap, UserValue) \
    X(dropValues, DropValues, LongMap, DropValue) \
    X(slots, Slots, LongMap, Slot) \
    X(skills, Skills, Map, Skill) \
    X(skillGroups, SkillGroups, LongMap, SkillGroup) \
    X(queueTpls, QueueTpls, LongMap, QueueTpl) \
    X(parts, Parts, LongMap, Part) \
    X(enum, Enum, Map, AmfMap<int32_t>) \
    X(personalSpells, PersonalSpells, LongMap, PersonalSpell) \
    X(spellGroups, SpellGroups, LongMap, SpellGroup) \
    X(dragonAttacks, DragonAttacks, LongMap, DragonAttack) \
    X(dragonRanks, DragonRanks, LongMap, DragonRank) \
    X(dragonTalentGroups, DragonTalentGroups, LongMap, DragonTalentGroup) \
    X(dragonTalents, DragonTalents, LongMap, DragonTalent) \
    X(taskTypes, TaskTypes, LongMap, TaskType) \
    X(tasks, Tasks, LongMap, Task) \
    X(taskGoals, TaskGoals, LongMap, TaskGoal) \
    X(npcs, Npcs, LongMap, Npc) \
    X(npcActions, NpcActions, LongMap, NpcAction) \
    X(areaObjects, AreaObjects, LongMap, AreaObject) \
    X(statues, Statues, LongMap, Statue) \
    X(statueViews, StatueViews, LongMap, StatueView) \
    X(qualities, Qualities, LongMap, Quality) \
    X(events, Events, LongMap, Event) \
    X(eventGroups, EventGroups, LongMap, EventGroup) \
    X(eventCounters, EventCounters, LongMap, EventCounter) \
    X(beltPlaces, BeltPlaces, LongMap, BeltPlace) \
    X(smiles, Smiles, Map, Smile) \
    X(trends, Trends, LongMap, Trend) \
    X(assaults, Assaults, LongMap, Template::AssaultTpl) \
    X(clanAssaults, ClanAssaults, LongMap, Template::ClanAssault) \
    X(clanSettings, ClanSettings, One, ClanSettings) \
    X(partySettings, PartySettings, One, PartySettings) \
    X(reputations, Reputations, LongMap, Reputation) \
    X(reputationRanks, ReputationRanks, One, ReputationRanks) \
    X(punishmentTypes, PunishmentTypes, LongMap, PunishmentType) \
    X(punishmentTpls, PunishmentTpls, LongMap, PunishmentTpl) \
    X(translation, Translation, MapWithSource, std::string) \
    X(repairTypes, RepairTypes, LongMap, RepairType) \
    X(collections, Collections, LongMap, Template::Collection) \
    X(collectionTypes, CollectionTypes, LongMap, Template::CollectionType) \
    X(instanceTpls, InstanceTpls, LongMap, InstanceTpl) \
    X(queueTeams, QueueTeams, LongMap, QueueTeam) \
    X(mountTpls, MountTpls, LongMap, MountTpl) \
    X(notifications, Notifications, LongMap, Notification) \
    X(npcItemGroups, NpcItemGroups, LongMap, NpcItemGroup) \
    X(mountEffectsOffset, MountEffectsOffset, LongMap, MountEffectOffset) \
    X(dragonformEffectsOffset, DragonformEffectsOffset, LongMap, DragonformEffectOffset) \
    X(spellRanks, SpellRanks, LongMap, SpellRank) \
    X(dailyBonuses, DailyBonuses, LongMap, DailyBonus) \
    X(levelsInfo, LevelsInfo, LongMap, LevelInfo) \
    X(urls, Urls, Map, Url) \
    X(profs, Profs, LongMap, Prof) \
    X(recipes, Recipes, LongMap, Recipe) \
    X(recipeGroups, RecipeGroups, LongMap, RecipeGroup) \
    X(recipeIngredients, RecipeIngredients, LongMap, RecipeIngredient) \
    X(subareas, Subareas, LongMap, SubArea) \
    X(socnets, Socnets, Map, Socnet) \
    X(itemGroups, ItemGroups, LongMap, ItemGroup) \
    X(moneyTypes, MoneyTypes, LongMap, MoneyType) \
    X(badges, Badges, LongMap, Badge) \
    X(curses, Curses, LongMap, Curse) \
    X(npcItems, NpcItems, LongMap, NpcItem) \
    X(farms, Farms, LongMap, Farm) \
    X(farmBots, FarmBots, LongMap, FarmBot) \
    X(farmTools, FarmTools, LongMap, FarmTool) \
    X(farmSeeds, FarmSeeds, LongMap, FarmSeed) \
    X(farmNets, FarmNets, LongMap, FarmNet) \
    X(farmImproves, FarmImproves, LongMap, FarmImprove) \
    X(farmResources, FarmResources, LongMap, FarmResource) \
    X(farmPoints, FarmPoints, LongMap, FarmPoint) \
    X(farmPointGroups, FarmPointGroups, LongMap, FarmPointGroup) \
    X(farmPointTypes, FarmPointTypes, LongMap, FarmPointType) \
    X(fightIcons, FightIcons, LongMap, FightIcon) \
    X(dragonSettings, DragonSettings, One, DragonSettings) \
    X(dragonformSettings, DragonformSettings, One, DragonformSettings) \
    X(seaFightSettings, SeaFightSettings, One, SeaFightSettings) \
    X(fightSettings, FightSettings, One, FightSettings) \
    X(logConst, LogConst, One, LogConst) \
    X(injuries, Injuries, LongMap, Template::InjuryTpl) \
    X(kinds, Kinds, LongMap, Template::Kind) \
    X(healRanks, HealRanks, LongMap, HealRank) \
    X(shareBonuses, ShareBonuses, Map, ShareBonus) \
    X(enchantSlotGroups, EnchantSlotGroups, LongMap, EnchantSlotGroup) \
    X(enchantSlots, EnchantSlots, Map, EnchantSlot) \
    X(houses, Houses, LongMap, House) \
    X(helpParts, HelpParts, LongMap, HelpPart) \
    X(helpChapters, HelpChapters, LongMap, HelpChapter) \
    X(helpSections, HelpSections, LongMap, HelpSection) \
    X(helpPictures, HelpPictures, Map, HelpPicture) \
    X(chatChannels, ChatChannels, LongMap, ChatChannel) \
    X(doubleHandUpgrades, DoubleHandUpgrades, LongMap, DoubleHandUpgrade) \
    X(msgTypes, MsgTypes, Map, MsgType) \
    X(maps, Maps, LongMap, Map) \
    X(catacombMaps, CatacombMaps, LongMap, CatacombMap) \
    X(catacombImages, CatacombImages, Map, CatacombImage) \
    X(skeletons, Skeletons, LongMap, SkeletonTpl) \
    X(areaPreloaders, AreaPreloaders, LongMap, AreaPreloader) \
    X(looks, Looks, LongMap, Look) \
    X(lookGroups, LookGroups, LongMap, LookGroup) \
    X(skinTints, SkinTints, LongMap, SkinTint) \
    X(fashionBgTpls, FashionBgTpls, LongMap, FashionBgTpl) \
    X(fashionTpls, FashionTpls, LongMap, FashionTpl) \
    X(introVideos, IntroVideos, LongMap, IntroVideo) \
    X(menuButtons, MenuButtons, Map, MenuButton) \
    X(paymentSettings, PaymentSettings, One, PaymentSettings) \
    X(chatPictures, ChatPictures, Map, ChatPicture) \
    X(seaFightAmmo, SeaFightAmmo, LongMap, SeaFightAmmoItem) \
    X(seaFightTpls, SeaFightTpls, LongMap, SeaFightTpl) \
    X(attrs, Attrs, Map, Attr) \
    X(bgTpls, BgTpls, LongMap, BgTpl) \
    X(bgRoles, BgRoles, LongMap, BgRole) \
    X(bgPhases, BgPhases, LongMap, BgPhase) \
    X(partyRoles, PartyRoles, LongMap, PartyRole) \
    X(partyTpls, PartyTpls, LongMap, PartyTpl) \
    X(itemUpgrades, ItemUpgrades, LongMap, ItemUpgrade) \
    X(itemUpgradeIngredients, ItemUpgradeIngredients, LongMap, ItemUpgradeIngredient) \
    X(partyDropModes, PartyDropModes, LongMap, PartyDropMode) \
    X(fightGraphs, FightGraphs, LongMap, FightGraph) \
    X(fightGraphPoints, FightGraphPoints, LongMap, FightGraphPoint) \
    X(fightGraphLinks, FightGraphLinks, LongMap, FightGraphLink) \
    X(clientTutorials, ClientTutorials, Map, Tutorial) \
    X(clientTutorialTips, ClientTutorialTips, Map, TutorialTip) \
    X(labeledSteps, LabeledSteps, Map, LabeledStep) \
    X(langs, Langs, Map, Lang) \
    X(giftTpls, GiftTpls, LongMap, GiftTpl) \
    X(giftTypes, GiftTypes, LongMap, GiftType) \
    X(recomendedItems, RecomendedItems, LongMap, RecomendedItem) \
    X(mobilePayments, MobilePayments, Map, Payment) \
    X(smsCountries, SmsCountries, LongMap, SmsCountry) \
    X(smsNumbers, SmsNumbers, LongMap, SmsNumber) \
    X(payTypes, PayTypes, LongMap, PayType) \
    X(currencies, Currencies, LongMap, Currency) \
    X(fightSoundsMobile, FightSoundsMobile, LongMap, FightSoundMobile) \
    X(fightSoundsPackMobile, FightSoundsPackMobile, LongMap, FightSoundPackMobile) \
    X(mobileVersions, MobileVersions, One, MobileVersions) \
    X(clanLevels, ClanLevels, LongMap, ClanLevel) \
    X(clanEmblems, ClanEmblems, LongMap, ClanEmblem) \
    X(clanAccesses, ClanAccesses, LongMap, ClanRoleAccess) \
    X(dockTpls, DockTpls, LongMap, DockTpl) \
    X(shipCargo, ShipCargo, LongMap, ShipCargoItem) \
    X(shipEquipment, ShipEquipment, LongMap, ShipEquipmentItem) \
    X(shipEquipmentKinds, ShipEquipmentKinds, LongMap, ShipEquipmentKind) \
    X(shipIngredients, ShipIngredients, LongMap, ShipIngredient) \
    X(shipKinds, ShipKinds, LongMap, ShipKind) \
    X(shipSlots, ShipSlots, LongMap, ShipSlot) \
    X(shipTpls, ShipTpls, LongMap, ShipTpl) \
    X(seaportSettings, SeaportSettings, One, SeaportSettings) \
    X(clanConst, ClanConst, Map, AmfMap<int32_t>) \
    X(userlogActCodes, UserlogActCodes, LongMap, UserlogActCode) \
    X(minigames, Minigames, LongMap, MiniGame) \
    X(diceTpls, DiceTpls, LongMap, DiceTpl) \
    X(mentorAnswers, MentorAnswers, LongMap, MentorAnswer) \
    X(gagPeriods, GagPeriods, LongMap, GagPeriod) \
    X(gagReasons, GagReasons, LongMap, GagReason) \
    X(battleRatingAwards, BattleRatingAwards, LongMap, BattleRatingAward) \
    X(leaderboardsMobile, LeaderboardsMobile, LongMap, LeaderboardMobile) \
    X(achievementsMobile, AchievementsMobile, LongMap, AchievementMobile) \
    X(clientColors, ClientColors, Map, ClientColor) \
    X(chests, Chests, LongMap, Chest) \
    /* end of the static tables */

// The container a table of the given kind holds.
namespace StaticTableKind {
template <class T>
using LongMap = AmfLongMap<T>;
template <class T>
using Map = AmfMap<T>;
template <class T>
using MapWithSource = AmfMap<T>;
template <class T>
using One = T;
} // namespace StaticTableKind

class Achievement;
class AchievementMobile;
class AchievementsGroup;
class AchievementsSubGroup;
class Area;
class AreaBot;
class AreaLink;
class AreaLinkConfirmation;
class AreaObject;
class AreaPreloader;
class Attr;
class Badge;
class BattleRatingAward;
class BeltPlace;
class BgPhase;
class BgRole;
class BgTpl;
class BotTpl;
class BuffItem;
class CatacombImage;
class CatacombMap;
class ChatChannel;
class ChatPicture;
class Chest;
class ClanEmblem;
class ClanLevel;
class ClanRoleAccess;
class ClanSettings;
class ClientColor;
class Currency;
class Curse;
class DailyBonus;
class DiceTpl;
class DmgType;
class DockTpl;
class DoubleHandUpgrade;
class DragonAttack;
class DragonRank;
class DragonSettings;
class DragonTalent;
class DragonTalentGroup;
class DragonformEffectOffset;
class DragonformSettings;
class DropValue;
class EnchantSlot;
class EnchantSlotGroup;
class Event;
class EventCounter;
class EventGroup;
class Farm;
class FarmBot;
class FarmImprove;
class FarmNet;
class FarmPoint;
class FarmPointGroup;
class FarmPointType;
class FarmResource;
class FarmSeed;
class FarmTool;
class FashionBgTpl;
class FashionTpl;
class FightGraph;
class FightGraphLink;
class FightGraphPoint;
class FightIcon;
class FightSettings;
class FightSoundMobile;
class FightSoundPackMobile;
class FightStand;
class GagPeriod;
class GagReason;
class GiftTpl;
class GiftType;
class HealRank;
class HelpChapter;
class HelpPart;
class HelpPicture;
class HelpSection;
class House;
class InstanceTpl;
class IntroVideo;
class ItemCategory;
class ItemGroup;
class ItemKind;
class ItemSubType;
class ItemTpl;
class ItemType;
class ItemUpgrade;
class ItemUpgradeIngredient;
class LabeledStep;
class Lang;
class LeaderboardMobile;
class Level;
class LevelInfo;
class LogConst;
class Look;
class LookGroup;
class Map;
class MentorAnswer;
class MenuButton;
class MiniGame;
class MobileVersions;
class MoneyType;
class MountEffectOffset;
class MountTpl;
class MsgType;
class Notification;
class Npc;
class NpcAction;
class NpcItem;
class NpcItemGroup;
class Part;
class PartyDropMode;
class PartyRole;
class PartySettings;
class PartyTpl;
class PayType;
class Payment;
class PaymentSettings;
class PersonalSpell;
class Prof;
class PunishmentTpl;
class PunishmentType;
class Quality;
class QueueTeam;
class QueueTpl;
class Rank;
class Rank2;
class Recipe;
class RecipeGroup;
class RecipeIngredient;
class RecomendedItem;
class RepairType;
class Reputation;
class ReputationRanks;
class SeaFightAmmoItem;
class SeaFightSettings;
class SeaFightTpl;
class SeaportSettings;
class Settings;
class ShareBonus;
class ShipCargoItem;
class ShipEquipmentItem;
class ShipEquipmentKind;
class ShipIngredient;
class ShipKind;
class ShipSlot;
class ShipTpl;
class SkeletonTpl;
class Skill;
class SkillGroup;
class SkinTint;
class Slot;
class Smile;
class SmsCountry;
class SmsNumber;
class Socnet;
class Spell;
class SpellGroup;
class SpellRank;
class Statue;
class StatueView;
class SubArea;
class Task;
class TaskGoal;
class TaskType;
class Trend;
class Tutorial;
class TutorialTip;
class Url;
class UserCondition;
class UserValue;
class UserlogActCode;
class VipBuffGroup;

namespace Template {
class AssaultTpl;
class ClanAssault;
class Collection;
class CollectionType;
class InjuryTpl;
class Kind;
} // namespace Template
