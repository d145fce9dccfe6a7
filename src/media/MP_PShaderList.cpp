#include "media/MP_PShaderList.h"

#include "media/MP_Device.h"
#include "media/MP_PIXEL_SHADER_WRAP.h"

MP_PShaderList::~MP_PShaderList() = default;

std::unique_ptr<MP_ELEMENT> MP_PShaderList::newElement(MP_Device* device)
{
    return device ? device->newPixelShader() : nullptr;
}

const MP_PIXEL_SHADER_WRAP* MP_PShaderList::at(int32_t index) const
{
    return dynamic_cast<const MP_PIXEL_SHADER_WRAP*>(element(index));
}
