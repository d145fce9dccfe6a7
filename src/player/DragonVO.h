#pragma once

#include "core/ExpressionObject.h"
#include "data/AmfLongMap.h"
#include "data/BuffData.h"

#include <map>
#include <string>

class BotTpl;
class DragonData;

// A dragon: the player's own and those of other players' profiles. Without a
// template the player has no dragon.
class DragonVO : public ExpressionObject {
public:
    // The "botTpls" row of botTplId, looked up when asked (the tables are
    // replaced whole at each load); null when absent or 0.
    const BotTpl* getTemplate() const;
    const std::map<int32_t, BuffData>& getBuffs() const { return buffs; }

    // The template's "level"; 0 without a template.
    int32_t getLevel() const override;
    int32_t getId() const override { return 0; }
    int32_t getKind() const override { return 0; }
    int32_t isClanInWar() const override { return 0; }
    double getAttr(const std::string&) const override { return 0.0; }
    int32_t getTrend() const override { return trend; }
    int32_t hasBuff(int32_t itemTplId) const override;
    const std::string& getName() const override { return nick; }

    // Applies the present fields of a dragon record; notify queues
    // Evt::DragonChanged.
    void update(const DragonData& data, bool notify);
    // Stores the buff under its id; queues Evt::DragonBuffsChanged.
    void addBuff(const BuffData& buff);
    // Queues Evt::DragonBuffsChanged also when the id is not there.
    void removeBuff(int32_t id);
    // True when the next level's template exists and the player's level
    // reaches its "level".
    bool canLevelUp() const;

    int32_t trend = 0;
    std::string nick;
    double hpT0 = 0.0;
    double hpT1 = 0.0;
    int32_t botTplId = 0;
    // Only entries above 0.
    std::map<std::string, double> skills;
    AmfLongMap<int32_t> talents;
    std::map<int32_t, BuffData> buffs;
    int32_t nextBotTplId = 0;
};
