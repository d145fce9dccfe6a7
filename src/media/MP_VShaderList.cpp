#include "media/MP_VShaderList.h"

#include "media/MP_Device.h"
#include "media/MP_VERTEX_SHADER_WRAP.h"

MP_VShaderList::~MP_VShaderList() = default;

std::unique_ptr<MP_ELEMENT> MP_VShaderList::newElement(MP_Device* device)
{
    return device ? device->newVertexShader() : nullptr;
}

const MP_VERTEX_SHADER_WRAP* MP_VShaderList::at(int32_t index) const
{
    return dynamic_cast<const MP_VERTEX_SHADER_WRAP*>(element(index));
}
