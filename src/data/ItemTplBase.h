#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// The fields of an item template (static table "itemTpls"). Member names are
// spelled as the data spells them ("spellChargable", "recomendedTrend").
#define ITEM_TPL_FIELDS(F)                                                        \
    F(0, "id", int32_t, id)                                                       \
    F(1, "title", std::string, title)                                             \
    F(2, "noParty", bool, noParty)                                                \
    F(3, "noAssault", bool, noAssault)                                            \
    F(4, "noTeleport", bool, noTeleport)                                          \
    F(5, "maxCharge", int32_t, maxCharge)                                         \
    F(6, "autoUseGroupId", int32_t, autoUseGroupId)                               \
    F(7, "denyDrop", bool, denyDrop)                                              \
    F(8, "description", std::string, description)                                 \
    F(9, "dropPrice", int32_t, dropPrice)                                         \
    F(10, "durability", int32_t, durability)                                      \
    F(11, "fightUsable", bool, fightUsable)                                       \
    F(12, "haveSpell", bool, haveSpell)                                           \
    F(13, "hidePrice", bool, hidePrice)                                           \
    F(14, "spellDragon", bool, spellDragon)                                       \
    F(15, "kindId", int32_t, kindId)                                              \
    F(16, "level", int32_t, level)                                                \
    F(17, "maxDurability", int32_t, maxDurability)                                \
    F(18, "maxLevel", int32_t, maxLevel)                                          \
    F(19, "morok", bool, morok)                                                   \
    F(20, "noWeight", bool, noWeight)                                             \
    F(21, "picture", std::string, picture)                                        \
    F(22, "wPicture", std::string, wPicture)                                      \
    F(23, "pictureSpell", std::string, pictureSpell)                              \
    F(24, "price", int32_t, price)                                                \
    F(25, "quality", int32_t, quality)                                            \
    F(26, "realPrice", int32_t, realPrice)                                        \
    F(27, "skills", AmfMap<double>, skills)                                       \
    F(28, "spellAnim", std::string, spellAnim)                                    \
    F(29, "spellChargable", int32_t, spellChargable)                              \
    F(30, "spellDmgType", int32_t, spellDmgType)                                  \
    F(31, "spellGroup", AmfLongMap<int32_t>, spellGroup)                          \
    F(32, "spellManaCost", int32_t, spellManaCost)                                \
    F(33, "spellMergeOnly", bool, spellMergeOnly)                                 \
    F(34, "spellRestrict", ExpressionTree, spellRestrict)                         \
    F(35, "spellTargetType", int32_t, spellTargetType)                            \
    F(36, "spellView1Desktop", std::string, spellView1Desktop)                    \
    F(37, "spellView2Desktop", std::string, spellView2Desktop)                    \
    F(38, "spellView3Desktop", std::string, spellView3Desktop)                    \
    F(39, "stacked", bool, stacked)                                               \
    F(40, "toBelt", bool, toBelt)                                                 \
    F(41, "tradable", bool, tradable)                                             \
    F(42, "usable", bool, usable)                                                 \
    F(43, "validity", double, validity)                                           \
    F(44, "weaponType", int32_t, weaponType)                                      \
    F(45, "weight", int32_t, weight)                                              \
    F(46, "slotId", int32_t, slotId)                                              \
    F(47, "trend", int32_t, trend)                                                \
    F(48, "recomendedTrend", int32_t, recomendedTrend)                            \
    F(49, "pureTrend", bool, pureTrend)                                           \
    F(50, "mountId", int32_t, mountId)                                            \
    F(51, "mountGroupId", int32_t, mountGroupId)                                  \
    F(52, "canDestruct", bool, canDestruct)                                       \
    F(53, "enchantSlotGroupId", int32_t, enchantSlotGroupId)                      \
    F(54, "enchantSlot", std::string, enchantSlot)                                \
    F(55, "enchantTrendMask", int32_t, enchantTrendMask)                          \
    F(56, "enchantAttrRequirements", AmfMap<int32_t>, enchantAttrRequirements)    \
    F(57, "effectDescription", std::string, effectDescription)                    \
    F(58, "pack", std::string, pack)                                              \
    F(59, "fPack", std::string, fPack)                                            \
    F(60, "packMobile", std::string, packMobile)                                  \
    F(61, "fPackMobile", std::string, fPackMobile)                                \
    F(62, "oppSpellAnim", std::string, oppSpellAnim)                              \
    F(63, "packItemTplId", int32_t, packItemTplId)                                \
    F(64, "uniqueItem", bool, uniqueItem)                                         \
    F(65, "repairCost", int32_t, repairCost)                                      \
    F(66, "helmHair", bool, helmHair)                                             \
    F(67, "spellFinishTurn", bool, spellFinishTurn)                               \
    F(68, "spells", AmfLongMap<int32_t>, spells)                                  \
    F(69, "buffGroupId", int32_t, buffGroupId)                                    \
    F(70, "hideBag", bool, hideBag)                                               \
    F(71, "coclanHelp", bool, coclanHelp)                                         \
    F(72, "condAuction", ExpressionTree, condAuction)                             \
    F(73, "dragonformActionPoints", int32_t, dragonformActionPoints)

class ItemTplBase {
    AMF_RECORD(ItemTplBase, ITEM_TPL_FIELDS)
};
