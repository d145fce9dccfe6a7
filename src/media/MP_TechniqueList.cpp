#include "media/MP_TechniqueList.h"

#include "media/MP_Device.h"
#include "media/MP_TECHNIQUE_WRAP.h"

MP_TechniqueList::~MP_TechniqueList() = default;

int32_t MP_TechniqueList::findOrAdd(const MAGIC_MATERIAL* description, MP_Device* device)
{
    if (!description || !device)
        return -1;
    const int32_t vs = device->vertexShaders.findOrAdd(description, device);
    const int32_t ps = device->pixelShaders.findOrAdd(description, device);
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto* technique = dynamic_cast<const MP_TECHNIQUE*>(elements[i].get());
        if (technique && technique->vertexShaderIndex == vs && technique->pixelShaderIndex == ps)
            return int32_t(i);
    }
    std::unique_ptr<MP_ELEMENT> element = newElement(device);
    auto* technique = dynamic_cast<MP_TECHNIQUE*>(element.get());
    if (!technique)
        return -1;
    technique->vertexShaderIndex = vs;
    technique->pixelShaderIndex = ps;
    return append(std::move(element), description, device);
}

std::unique_ptr<MP_ELEMENT> MP_TechniqueList::newElement(MP_Device* device)
{
    return device ? device->newTechnique() : nullptr;
}

const MP_TECHNIQUE_WRAP* MP_TechniqueList::at(int32_t index) const
{
    return dynamic_cast<const MP_TECHNIQUE_WRAP*>(element(index));
}
