#include "fight/SeaFightModel.h"

#include "core/Model.h"

namespace seafightmodel_detail {

SeaFightModel& createSubscribed()
{
    static SeaFightModel model;
    Model* hub = Model::instance();
    for (Evt code : {Evt::SeaFightHoleClicked, Evt::SeaFightShieldClicked, Evt::SeaFightTargetClicked,
                     Evt::SeaFightTurnChosen, Evt::SeaFightWheelLoaded})
        hub->addListener(code, &model);
    return model;
}

} // namespace seafightmodel_detail

SeaFightModel& SeaFightModel::instance()
{
    static SeaFightModel& model = seafightmodel_detail::createSubscribed();
    return model;
}

void SeaFightModel::reset()
{
    fightId = 0;
    inSeaFight = false;
    startTime = 0.0;
    recommendedAmmo = -1;
    recommendedPart = -1;
    trueAmmo = false;
    ammo.clear();
}

void SeaFightModel::onEvent(Evt, EventDispatcher*, const EventParams&)
{
    // The clicks change none of the state kept here.
}
