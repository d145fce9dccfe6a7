#pragma once

#include "core/ExpressionTree.h"

#include <cstdint>
#include <string>

// Stand-in records of the static tables that conditions and formulas read,
// holding just the fields they use. They give way to the generic field
// record of the static data once the table loaders arrive.
namespace exprdata {

// A record of "userValues" or "dropValues" ("value") or of "userConditions"
// ("cond"): the stored tree, kind none when the field is absent.
struct FormulaRecord {
    ExpressionTree tree;
};

struct AreaRecord {
    int32_t kind = 0;
    int32_t groupId = 0;
};

// Only the presence of an injury's key is ever tested.
struct InjuryRecord {
};

struct SettingsRecord {
    int32_t interKindClan = 0;
    // Factor of a broken item's maximum durability.
    double brokenItemMult = 0.0;
};

struct DragonformSettingsRecord {
    // The name of the player attribute that marks the dragon form.
    std::string attr;
};

} // namespace exprdata
