#include "fight/PersDataSyncCmd.h"

#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "protocol/BaseEvent.h"

PersDataSyncCmd::PersDataSyncCmd(std::shared_ptr<BaseEvent> source)
{
    name = "PersDataSync";
    event = std::move(source);
    if (FightModel::instance().isInFight())
        queueNames = {"fpair1"};
}

PersDataSyncCmd::~PersDataSyncCmd() = default;

void PersDataSyncCmd::start()
{
    const auto& self = FightModel::instance().getActive();
    if (self && event) {
        const core::Amf* hp = event->data.find("hp");
        const core::Amf* mp = event->data.find("mp");
        self->setHpStamped(hp ? hp->toInt() : 0, evtId, false, evtTime);
        self->setMpStamped(mp ? mp->toInt() : 0, evtId, false, evtTime);
        self->updatePercents();
    }
    complete();
}

std::shared_ptr<PersDataSyncCmd> makePersDataSyncCmd(const std::shared_ptr<BaseEvent>& event, int32_t evtId,
                                                     int32_t evtTime)
{
    auto cmd = std::make_shared<PersDataSyncCmd>(event);
    cmd->evtId = evtId;
    cmd->evtTime = evtTime;
    return cmd;
}
