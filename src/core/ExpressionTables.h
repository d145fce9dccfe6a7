#pragma once

#include <cstdint>
#include <string>

class ExpressionTree;

// What formulas may read of the static tables, nothing more. The game
// installs its implementation once at start (setExpressionTables); until it
// does, and for whatever a table lacks, formulas read the neutral answer.
class ExpressionTables {
public:
    virtual ~ExpressionTables() = default;

    // The stored tree of a record of "userValues" ("value"), "dropValues"
    // ("value") or "userConditions" ("cond"); null when the id is missing.
    virtual const ExpressionTree* userValue(int32_t id) const = 0;
    virtual const ExpressionTree* dropValue(int32_t id) const = 0;
    virtual const ExpressionTree* userCondition(int32_t id) const = 0;
    // The "groupId" of an area of "areas"; false when the table lacks it.
    virtual bool areaGroupId(int32_t areaId, int32_t& groupId) const = 0;
    // Whether "injuries" has the key.
    virtual bool isInjury(int32_t injuryId) const = 0;
    // The "buffGroupId" of an item template of "itemTpls"; 0 when missing.
    virtual int32_t itemBuffGroupId(int32_t itemTplId) const = 0;
    // "interKindClan" of the "settings" record.
    virtual int32_t interKindClan() const = 0;
    // "attr" of the "dragonformSettings" record: the name of the player
    // attribute that marks the dragon form.
    virtual const std::string& dragonformAttr() const = 0;
    // An entry of the fight constants (group, then name); 0 when absent.
    virtual int32_t fightConst(const std::string& group, const std::string& name) const = 0;
};

// The game calls this once at start; null uninstalls.
void setExpressionTables(const ExpressionTables* tables);
// The installed tables, or null.
const ExpressionTables* expressionTables();
