#include "fight/FightModel.h"

#include "fight/FightUserVO.h"
#include "core/Model.h"

#include <cstdlib>

FightModel& FightModel::instance()
{
    static FightModel model;
    return model;
}

void FightModel::reset() { *this = FightModel(); }

namespace fightmodel_detail {

int32_t readInt(const core::Amf* var)
{
    if (!var)
        return 0;
    switch (var->type()) {
    case core::Amf::True: return 1;
    case core::Amf::Integer: return var->intValue();
    case core::Amf::Double: return var->toInt();
    case core::Amf::String: return int32_t(std::strtol(var->str().c_str(), nullptr, 10));
    default: return 0;
    }
}

} // namespace fightmodel_detail

int32_t FightModel::getVar(const std::string& name) const { return fightmodel_detail::readInt(vars.find(name)); }

int32_t FightModel::getRound() const
{
    return data.isArray() ? fightmodel_detail::readInt(data.find("round")) : 0;
}

bool FightModel::isTournament(bool anyRound) const { return tournament && (anyRound || getRound() > 0); }

void FightModel::onFightFinish()
{
    if (userStateReset) {
        Model::instance()->queueEvent(Evt::FightFinished);
        return;
    }
    fightFinishReceived = true;
}

std::shared_ptr<FightUserVO> FightModel::findFighter(int32_t id) const
{
    for (const auto& fighter : fighters)
        if (fighter && fighter->getId() == id)
            return fighter;
    return nullptr;
}
