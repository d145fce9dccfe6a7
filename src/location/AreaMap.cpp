#include "location/AreaMap.h"

std::shared_ptr<AreaMap> AreaMap::create()
{
    return std::make_shared<AreaMap>();
}

AreaMap::AreaMap() = default;

AreaMap::~AreaMap() = default;
