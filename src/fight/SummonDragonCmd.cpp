#include "fight/SummonDragonCmd.h"

#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "protocol/BaseEvent.h"

namespace {

// The server event code of a fighter record made from a summon reply.
constexpr int32_t kSummonedDragonRecordCode = 10;

} // namespace

SummonDragonCmd::SummonDragonCmd() : FightServCmd(FightServCmd::requestObject("summonDragon")) {}

SummonDragonCmd::~SummonDragonCmd() = default;

void SummonDragonCmd::complete()
{
    if (!isCompleted()) {
        FightModel& model = FightModel::instance();
        if (!model.isFinishPending()) {
            const core::Amf empty;
            const core::Amf& reply = event ? event->data : empty;
            if (const std::shared_ptr<FightUserVO>& current = model.getActive())
                current->setSummonedDragonId(reply["dragonPersId"].toInt());
            if (const core::Amf* dragon = reply.find("dragon"))
                model.users.update(std::make_shared<BaseEvent>(*dragon, kSummonedDragonRecordCode));
        }
        model.dispatchEvent(Evt::DragonSummoned, EventParams());
    }
    FightServCmd::complete();
}

void SummonDragonCmd::fault()
{
    if (!isCompleted())
        FightModel::instance().dispatchEvent(Evt::DragonSummonFailed, EventParams());
    FightServCmd::fault();
}
