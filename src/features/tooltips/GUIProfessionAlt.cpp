#include "features/tooltips/GUIProfessionAlt.h"

#include "features/tooltips/GUIProfAlt.h"

#include <vector>

std::shared_ptr<GUIProfessionAlt> GUIProfessionAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUIProfessionAlt>(data);
    alt->clientUpdate(0.0f);
    alt->init_construct();
    return alt;
}

GUIProfessionAlt::GUIProfessionAlt(const EventParams& data) : GUIBaseAlt(data)
{
    setAutoHeight(true);
    updateLayout();
    const std::vector<int32_t>* ids = findAnyValue<std::vector<int32_t>>(data_, "farmPointIds");
    fillProfAreaTooltip(*this, ids ? *ids : std::vector<int32_t>());
}

GUIProfessionAlt::~GUIProfessionAlt() = default;

void GUIProfessionAlt::clientUpdate(float dt)
{
    placeNearPointer(20, 60, 20);
    GUIFrame::clientUpdate(dt);
}
