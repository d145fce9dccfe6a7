#include "fight/FightSetObserveCmd.h"

#include "fight/model/FightModel.h"
#include "protocol/BaseEvent.h"

namespace {

core::Amf observeRequest(int32_t persId)
{
    core::Amf request = FightServCmd::requestObject("fightSetObserve");
    request["persId"] = persId;
    return request;
}

} // namespace

FightSetObserveCmd::FightSetObserveCmd(int32_t persId) : FightServCmd(observeRequest(persId)) {}

FightSetObserveCmd::~FightSetObserveCmd() = default;

void FightSetObserveCmd::complete()
{
    // A reply that is no object reads "persId" 0.
    const int32_t persId = event ? event->data["persId"].toInt() : 0;
    if (persId == 0 && !isCompleted()) {
        FightModel& model = FightModel::instance();
        model.setObserved(nullptr);
        model.dispatchEvent(Evt::ObservedFighterSet, EventParams());
        model.dispatchEvent(Evt::FightViewChanged, EventParams());
    }
    FightServCmd::complete();
}

std::shared_ptr<FightSetObserveCmd> makeFightSetObserveCmd(int32_t persId)
{
    auto cmd = std::make_shared<FightSetObserveCmd>(persId);
    if (FightModel::instance().isInFight())
        cmd->setUrgent(true);
    return cmd;
}
