#include "features/seafight/SeaFightModel.h"

SeaFightModel& SeaFightModel::instance()
{
    static SeaFightModel model;
    return model;
}

void SeaFightModel::reset() { *this = SeaFightModel(); }
