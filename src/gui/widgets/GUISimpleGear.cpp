#include "gui/widgets/GUISimpleGear.h"

#include "app/GuiScale.h"

#include <cmath>

std::shared_ptr<GUISimpleGear> GUISimpleGear::create()
{
    auto gear = std::make_shared<GUISimpleGear>();
    gear->init_construct();
    return gear;
}

GUISimpleGear::GUISimpleGear()
{
    const int32_t side = static_cast<int32_t>(64.0f * guiScale);
    setSize(side, side);
}

void GUISimpleGear::clientUpdate(float dt)
{
    if (isOpen() && std::isfinite(dt) && dt > 0.0f)
        setRotation(std::fmod(getRotation() + kSpeed * dt, 360.0f));
    GUIFrame::clientUpdate(dt);
}
