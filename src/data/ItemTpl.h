#pragma once

#include "data/ItemTplBase.h"

// The spell animation of a template, split out of its "spellAnim" text
// "casterAction/casterEffect#targetAction:delayMs/targetEffect" when read.
#define ITEM_TPL_PROPERTIES(P)                                    \
    P(0, "", std::string, casterAnim, CasterAnim)                 \
    P(1, "", std::string, casterAction, CasterAction)             \
    P(2, "", std::string, casterEffect, CasterEffect)             \
    P(3, "", std::string, targetAnim, TargetAnim)                 \
    P(4, "", std::string, targetAction, TargetAction)             \
    P(5, "", std::string, targetEffect, TargetEffect)             \
    P(6, "", float, targetDelay, TargetDelay)

// An item template: the record of its fields plus the spell animation parts.
class ItemTpl : public ItemTplBase {
    AMF_PROPERTIES(ItemTpl, ITEM_TPL_PROPERTIES)
public:
    static ItemTpl fromAmf(const core::Amf& source);

private:
    void splitSpellAnim();
    // "spellView1".."spellView3" name one of the template's desktop views.
    std::string resolveEffect(const std::string& effect) const;
};
AMF_RECORD_READER(ItemTpl, readItemTpl)
