#include "media/MP_ELEMENT.h"

#include "platform/MagicParticles.h"

#include <algorithm>

MP_ELEMENT::~MP_ELEMENT() = default;

int32_t MP_ELEMENT::stageCount(const MAGIC_MATERIAL& description)
{
    return description.states ? std::max(0, std::min(description.textures, platform::kMagicMaxStages)) : 0;
}

int32_t MP_ELEMENT::coordinateCount(const MAGIC_MATERIAL& description)
{
    return std::max(0, std::min(description.textureCoordinates, platform::kMagicMaxStages));
}

std::string MP_ELEMENT::digit(int32_t i)
{
    return std::string(1, char('0' + i));
}
