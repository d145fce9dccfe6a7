#pragma once

// The field list of every record type of the static tables, by the list
// macro of its header: R(Type, LIST) for AMF_RECORD field lists
// F(index, "member", Type, name), P(Type, LIST) for property classes
// P(index, "member", Type, name, Name). The generator writes every listed
// member of every record it makes.
#include "data/ReputationRank.h"
#include "data/StaticTableRecords.h"

#include <type_traits>

#define WORLD_GENERATOR_RECORD_LISTS(R, P) \
    R(Achievement, ACHIEVEMENT_FIELDS) \
    R(AchievementMobile, ACHIEVEMENT_MOBILE_FIELDS) \
    R(AchievementsGroup, ACHIEVEMENTS_GROUP_FIELDS) \
    R(AchievementsSubGroup, ACHIEVEMENTS_SUB_GROUP_FIELDS) \
    R(Area, AREA_FIELDS) \
    R(AreaBot, AREA_BOT_FIELDS) \
    P(AreaLink, AREA_LINK_PROPERTIES) \
    R(AreaLinkConfirmation, AREA_LINK_CONFIRMATION_FIELDS) \
    R(AreaObject, AREA_OBJECT_FIELDS) \
    R(AreaPreloader, AREA_PRELOADER_FIELDS) \
    R(Attr, ATTR_FIELDS) \
    R(Badge, BADGE_FIELDS) \
    R(BattleRatingAward, BATTLE_RATING_AWARD_FIELDS) \
    R(BeltPlace, BELT_PLACE_FIELDS) \
    R(BgPhase, BG_PHASE_FIELDS) \
    R(BgRole, BG_ROLE_FIELDS) \
    R(BgTpl, BG_TPL_FIELDS) \
    R(BotTpl, BOT_TPL_FIELDS) \
    R(BuffItem, BUFF_ITEM_FIELDS) \
    R(CatacombImage, CATACOMB_IMAGE_FIELDS) \
    R(CatacombMap, CATACOMB_MAP_FIELDS) \
    R(ChatChannel, CHAT_CHANNEL_FIELDS) \
    R(ChatPicture, CHAT_PICTURE_FIELDS) \
    R(Chest, CHEST_FIELDS) \
    R(ClanEmblem, CLAN_EMBLEM_FIELDS) \
    R(ClanLevel, CLAN_LEVEL_FIELDS) \
    R(ClanRoleAccess, CLAN_ROLE_ACCESS_FIELDS) \
    R(ClanSettings, CLAN_SETTINGS_FIELDS) \
    R(ClientColor, CLIENT_COLOR_FIELDS) \
    R(Currency, CURRENCY_FIELDS) \
    R(Curse, CURSE_FIELDS) \
    R(DailyBonus, DAILY_BONUS_FIELDS) \
    R(DiceTpl, DICE_TPL_FIELDS) \
    R(DmgType, DMG_TYPE_FIELDS) \
    R(DockTpl, DOCK_TPL_FIELDS) \
    R(DoubleHandUpgrade, DOUBLE_HAND_UPGRADE_FIELDS) \
    R(DragonAttack, DRAGON_ATTACK_FIELDS) \
    R(DragonRank, DRAGON_RANK_FIELDS) \
    R(DragonSettings, DRAGON_SETTINGS_FIELDS) \
    R(DragonTalent, DRAGON_TALENT_FIELDS) \
    R(DragonTalentGroup, DRAGON_TALENT_GROUP_FIELDS) \
    P(DragonformEffectOffset, DRAGONFORM_EFFECT_OFFSET_PROPERTIES) \
    R(DragonformSettings, DRAGONFORM_SETTINGS_FIELDS) \
    R(DropValue, VALUE_FORMULA_FIELDS) \
    R(EnchantSlot, ENCHANT_SLOT_FIELDS) \
    R(EnchantSlotGroup, ENCHANT_SLOT_GROUP_FIELDS) \
    P(Event, EVENT_PROPERTIES) \
    R(EventCounter, EVENT_COUNTER_FIELDS) \
    P(EventGroup, EVENT_GROUP_PROPERTIES) \
    R(Farm, FARM_FIELDS) \
    R(FarmBot, FARM_BOT_FIELDS) \
    R(FarmImprove, FARM_IMPROVE_FIELDS) \
    R(FarmNet, FARM_NET_FIELDS) \
    R(FarmPoint, FARM_POINT_FIELDS) \
    R(FarmPointGroup, FARM_POINT_GROUP_FIELDS) \
    R(FarmPointType, FARM_POINT_TYPE_FIELDS) \
    R(FarmResource, FARM_RESOURCE_FIELDS) \
    R(FarmSeed, FARM_SEED_FIELDS) \
    R(FarmTool, FARM_NET_FIELDS) \
    R(FashionBgTpl, FASHION_BG_TPL_FIELDS) \
    R(FashionTpl, FASHION_TPL_FIELDS) \
    R(FightGraph, FIGHT_GRAPH_FIELDS) \
    R(FightGraphLink, FIGHT_GRAPH_LINK_FIELDS) \
    R(FightGraphPoint, FIGHT_GRAPH_POINT_FIELDS) \
    R(FightIcon, FIGHT_ICON_FIELDS) \
    R(FightSettings, FIGHT_SETTINGS_FIELDS) \
    R(FightSoundMobile, FIGHT_SOUND_MOBILE_FIELDS) \
    R(FightSoundPackMobile, FIGHT_SOUND_PACK_MOBILE_FIELDS) \
    R(FightStand, FIGHT_STAND_FIELDS) \
    R(GagPeriod, GAG_PERIOD_FIELDS) \
    R(GagReason, GAG_REASON_FIELDS) \
    R(GiftTpl, GIFT_TPL_FIELDS) \
    R(GiftType, GIFT_TYPE_FIELDS) \
    R(HealRank, HEAL_RANK_FIELDS) \
    R(HelpChapter, HELP_CHAPTER_FIELDS) \
    R(HelpPart, HELP_PART_FIELDS) \
    R(HelpPicture, HELP_PICTURE_FIELDS) \
    R(HelpSection, HELP_SECTION_FIELDS) \
    R(House, HOUSE_FIELDS) \
    R(InstanceTpl, INSTANCE_TPL_FIELDS) \
    R(IntroVideo, INTRO_VIDEO_FIELDS) \
    P(ItemCategory, ITEM_CATEGORY_PROPERTIES) \
    R(ItemGroup, ITEM_GROUP_FIELDS) \
    R(ItemKind, ITEM_KIND_FIELDS) \
    P(ItemSubType, ITEM_SUB_TYPE_PROPERTIES) \
    P(ItemType, ITEM_TYPE_PROPERTIES) \
    R(ItemUpgrade, ITEM_UPGRADE_FIELDS) \
    R(ItemUpgradeIngredient, ITEM_UPGRADE_INGREDIENT_FIELDS) \
    R(LabeledStep, LABELED_STEP_FIELDS) \
    R(Lang, LANG_FIELDS) \
    R(LeaderboardMobile, LEADERBOARD_MOBILE_FIELDS) \
    R(Level, LEVEL_FIELDS) \
    R(LevelInfo, LEVEL_INFO_FIELDS) \
    R(LogConst, LOG_CONST_FIELDS) \
    R(Look, LOOK_FIELDS) \
    R(LookGroup, LOOK_GROUP_FIELDS) \
    R(Map, MAP_FIELDS) \
    R(MentorAnswer, MENTOR_ANSWER_FIELDS) \
    R(MenuButton, MENU_BUTTON_FIELDS) \
    R(MiniGame, MINI_GAME_FIELDS) \
    R(MobileVersions, MOBILE_VERSIONS_FIELDS) \
    R(MoneyType, MONEY_TYPE_FIELDS) \
    P(MountEffectOffset, MOUNT_EFFECT_OFFSET_PROPERTIES) \
    P(MountTpl, MOUNT_TPL_PROPERTIES) \
    R(MsgType, MSG_TYPE_FIELDS) \
    R(Notification, NOTIFICATION_KIND_FIELDS) \
    R(Npc, NPC_FIELDS) \
    R(NpcAction, NPC_ACTION_FIELDS) \
    R(NpcItem, NPC_ITEM_FIELDS) \
    P(NpcItemGroup, NPC_ITEM_GROUP_PROPERTIES) \
    P(Part, PART_PROPERTIES) \
    R(PartyDropMode, PARTY_DROP_MODE_FIELDS) \
    R(PartyRole, PARTY_ROLE_FIELDS) \
    R(PartySettings, PARTY_SETTINGS_FIELDS) \
    R(PartyTpl, PARTY_TPL_FIELDS) \
    R(PayType, PAY_TYPE_FIELDS) \
    R(Payment, PAYMENT_FIELDS) \
    R(PaymentSettings, PAYMENT_SETTINGS_FIELDS) \
    R(PersonalSpell, PERSONAL_SPELL_FIELDS) \
    R(Prof, PROF_FIELDS) \
    R(PunishmentTpl, PUNISHMENT_TPL_FIELDS) \
    R(PunishmentType, PUNISHMENT_TYPE_FIELDS) \
    P(Quality, QUALITY_PROPERTIES) \
    P(QueueTeam, QUEUE_TEAM_PROPERTIES) \
    R(QueueTpl, QUEUE_TPL_FIELDS) \
    R(Rank, RANK_FIELDS) \
    R(Rank2, RANK2_FIELDS) \
    R(Recipe, RECIPE_FIELDS) \
    R(RecipeGroup, RECIPE_GROUP_FIELDS) \
    R(RecipeIngredient, RECIPE_INGREDIENT_FIELDS) \
    R(RecomendedItem, RECOMENDED_ITEM_FIELDS) \
    P(RepairType, REPAIR_TYPE_PROPERTIES) \
    R(Reputation, REPUTATION_FIELDS) \
    R(SeaFightAmmoItem, SEA_FIGHT_AMMO_ITEM_FIELDS) \
    R(SeaFightSettings, SEA_FIGHT_SETTINGS_FIELDS) \
    R(SeaFightTpl, SEA_FIGHT_TPL_FIELDS) \
    R(SeaportSettings, SEAPORT_SETTINGS_FIELDS) \
    R(Settings, SETTINGS_FIELDS) \
    R(ShareBonus, SHARE_BONUS_FIELDS) \
    R(ShipCargoItem, SHIP_CARGO_ITEM_FIELDS) \
    R(ShipEquipmentItem, SHIP_EQUIPMENT_ITEM_FIELDS) \
    R(ShipEquipmentKind, SHIP_EQUIPMENT_KIND_FIELDS) \
    R(ShipIngredient, SHIP_INGREDIENT_FIELDS) \
    R(ShipKind, SHIP_KIND_FIELDS) \
    R(ShipSlot, SHIP_SLOT_FIELDS) \
    R(ShipTpl, SHIP_TPL_FIELDS) \
    R(SkeletonTpl, SKELETON_TPL_FIELDS) \
    P(Skill, SKILL_PROPERTIES) \
    P(SkillGroup, SKILL_GROUP_PROPERTIES) \
    R(SkinTint, SKIN_TINT_FIELDS) \
    P(Slot, SLOT_PROPERTIES) \
    R(Smile, SMILE_FIELDS) \
    R(SmsCountry, SMS_COUNTRY_FIELDS) \
    R(SmsNumber, SMS_NUMBER_FIELDS) \
    R(Socnet, SOCNET_FIELDS) \
    R(Spell, SPELL_FIELDS) \
    R(SpellGroup, SPELL_GROUP_FIELDS) \
    R(SpellRank, SPELL_RANK_FIELDS) \
    R(Statue, STATUE_FIELDS) \
    R(StatueView, STATUE_VIEW_FIELDS) \
    R(SubArea, SUB_AREA_FIELDS) \
    R(Task, TASK_FIELDS) \
    R(TaskGoal, TASK_GOAL_FIELDS) \
    P(TaskType, TASK_TYPE_PROPERTIES) \
    R(Template::AssaultTpl, TEMPLATE_ASSAULT_TPL_FIELDS) \
    R(Template::ClanAssault, TEMPLATE_ASSAULT_TPL_FIELDS) \
    R(Template::Collection, TEMPLATE_COLLECTION_FIELDS) \
    R(Template::CollectionType, TEMPLATE_COLLECTION_TYPE_FIELDS) \
    R(Template::InjuryTpl, TEMPLATE_INJURY_TPL_FIELDS) \
    R(Template::Kind, TEMPLATE_KIND_FIELDS) \
    R(Trend, TREND_FIELDS) \
    R(Tutorial, TUTORIAL_FIELDS) \
    R(TutorialTip, TUTORIAL_TIP_FIELDS) \
    R(Url, URL_FIELDS) \
    R(UserCondition, USER_CONDITION_FIELDS) \
    R(UserValue, VALUE_FORMULA_FIELDS) \
    R(UserlogActCode, USERLOG_ACT_CODE_FIELDS) \
    R(VipBuffGroup, VIP_BUFF_GROUP_FIELDS) \
    R(ItemTpl, ITEM_TPL_FIELDS) \
    R(ReputationRank, REPUTATION_RANK_FIELDS)

namespace worldgen {

// RecordFields<T>::visit(v) calls v.field<FieldType>("member") for every
// listed field of T in list order (client-only properties have the empty
// member name).
template <class T>
struct RecordFields;
template <class T, class = void>
struct HasRecordFields : std::false_type {};
template <class T>
struct HasRecordFields<T, std::void_t<decltype(RecordFields<T>::kListed)>> : std::true_type {};

#define WORLDGEN_VISIT_F_(index, key, Type, name) v.template field<Type>(key);
#define WORLDGEN_VISIT_P_(index, key, Type, name, Name) v.template field<Type>(key);
#define WORLDGEN_RECORD_(T, LIST, VISIT)      \
    template <>                              \
    struct RecordFields<T> {                 \
        static constexpr bool kListed = true; \
        template <class V>                   \
        static void visit(V& v)              \
        {                                    \
            LIST(VISIT)                      \
        }                                    \
    };
#define WORLDGEN_RECORD_R_(T, LIST) WORLDGEN_RECORD_(T, LIST, WORLDGEN_VISIT_F_)
#define WORLDGEN_RECORD_P_(T, LIST) WORLDGEN_RECORD_(T, LIST, WORLDGEN_VISIT_P_)
WORLD_GENERATOR_RECORD_LISTS(WORLDGEN_RECORD_R_, WORLDGEN_RECORD_P_)
#undef WORLDGEN_RECORD_R_
#undef WORLDGEN_RECORD_P_
#undef WORLDGEN_RECORD_

} // namespace worldgen
