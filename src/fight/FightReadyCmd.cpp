#include "fight/FightReadyCmd.h"

#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "protocol/BaseEvent.h"
#include "protocol/ServerEventCode.h"

FightReadyCmd::FightReadyCmd() : FightServCmd(FightServCmd::requestObject("fightReady")) {}

FightReadyCmd::~FightReadyCmd() = default;

void FightReadyCmd::complete()
{
    if (!isCompleted()) {
        FightModel& model = FightModel::instance();
        if (const std::shared_ptr<FightUserVO>& current = model.getActive())
            current->setReady(true);
        // A pair change with a new opponent in the reply's events tells the
        // rest; without one the readiness is announced here.
        bool newOpponent = false;
        if (event && event->events) {
            for (const auto& e : *event->events)
                if (e && e->code == static_cast<int32_t>(ServerEventCode::PairChange) && e->data.hasKey("oppId"))
                    newOpponent = true;
        }
        if (!newOpponent)
            model.dispatchEvent(Evt::FightReadyDone, EventParams());
    }
    FightServCmd::complete();
}
