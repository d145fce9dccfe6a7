#include "features/seafight/SeaFightModel.h"

SeaFightModel& SeaFightModel::instance()
{
    static SeaFightModel model;
    return model;
}
