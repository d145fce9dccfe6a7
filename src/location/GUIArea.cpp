#include "location/GUIArea.h"

#include "location/AreaMap.h"

#include <utility>

GUIArea::GUIArea(std::shared_ptr<AreaMap> areaMap) : areaMap_(std::move(areaMap)) {}

GUIArea::GUIArea(int32_t width, int32_t height, std::shared_ptr<AreaMap> areaMap)
    : GUIFrame(width, height), areaMap_(std::move(areaMap))
{
}

GUIArea::~GUIArea() = default;
