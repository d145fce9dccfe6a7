#include "fight/ServEvt.h"

#include "fight/model/FightModel.h"

ServEvt::ServEvt(std::string n, std::shared_ptr<BaseEvent> e) : BaseCmd(std::move(n), std::move(e))
{
    queueNames = {"fight"};
    waitCount = 1;
}

ServEvt::~ServEvt() = default;

bool ServEvt::canRun() const { return FightModel::instance().isInFight(); }
