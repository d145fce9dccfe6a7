#include "platform/MagicParticles.h"

namespace magicparticles_detail {

platform::MagicConfiguration& config()
{
    static platform::MagicConfiguration c;
    return c;
}

} // namespace magicparticles_detail

namespace platform {

const MagicConfiguration& magicConfiguration()
{
    return magicparticles_detail::config();
}

} // namespace platform

void Magic_SetRenderStateFilter(const bool* filter, bool enabled)
{
    auto& c = magicparticles_detail::config();
    for (int i = 0; i < 17; ++i)
        c.renderStateFilter[i] = filter ? filter[i] : false;
    c.renderStateFilterEnabled = enabled;
}

void Magic_SetAxis(int32_t axis)
{
    magicparticles_detail::config().axis = axis;
}

void Magic_SetStartingScaleForAtlas(float scale)
{
    magicparticles_detail::config().startingScaleForAtlas = scale;
}
