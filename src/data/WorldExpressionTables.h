#pragma once

#include "core/ExpressionTables.h"

// The static tables formulas read, answered from World's tables. World
// installs one at start.
class WorldExpressionTables : public ExpressionTables {
public:
    const ExpressionTree* userValue(int32_t id) const override;
    const ExpressionTree* dropValue(int32_t id) const override;
    const ExpressionTree* userCondition(int32_t id) const override;
    bool areaGroupId(int32_t areaId, int32_t& groupId) const override;
    bool isInjury(int32_t injuryId) const override;
    int32_t itemBuffGroupId(int32_t itemTplId) const override;
    int32_t interKindClan() const override;
    const std::string& dragonformAttr() const override;
    int32_t fightConst(const std::string& group, const std::string& name) const override;
};
