#include "data/MakeLooksAmf.h"

#include "core/SafeFormat.h"
#include "data/BotTpl.h"

void makeLooksAmf(core::Amf& out, const BotTpl& tpl)
{
    out = core::Amf::makeArray();
    // The character views tell "no looks" from "no look in any slot": an
    // empty table leaves the member undefined rather than an empty object.
    core::Amf looks;
    for (const auto& look : tpl.looks())
        looks[safeFormat("%i", look.first)] = core::Amf(look.second);
    out["looks"] = looks;
    out["hairColor"] = core::Amf(tpl.hairColor());
    out["skinTint"] = core::Amf(tpl.skinTint());
}
