#pragma once

#include "core/ExpressionObject.h"
#include "player/BuffVO.h"

#include <optional>
#include <string>
#include <vector>

// The player's dragon. Without a template the player has no dragon.
class DragonVO : public ExpressionObject {
public:
    struct Template {
        int32_t id = 0;
        int32_t level = 0;
    };

    const Template* getTemplate() const { return tpl ? &*tpl : nullptr; }
    const std::vector<BuffVO>& getBuffs() const { return buffs; }

    int32_t getLevel() const override { return tpl ? tpl->level : 0; }
    int32_t getId() const override { return 0; }
    int32_t getKind() const override { return 0; }
    int32_t isClanInWar() const override { return 0; }
    double getAttr(const std::string&) const override { return 0.0; }
    int32_t getTrend() const override { return trend; }
    int32_t hasBuff(int32_t itemTplId) const override;
    const std::string& getName() const override { return name; }

    std::optional<Template> tpl;
    int32_t trend = 0;
    std::vector<BuffVO> buffs;
    std::string name;
};
