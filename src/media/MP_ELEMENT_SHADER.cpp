#include "media/MP_ELEMENT_SHADER.h"

MP_ELEMENT_SHADER::~MP_ELEMENT_SHADER() = default;

void MP_ELEMENT_SHADER::create(const MAGIC_MATERIAL* d, MP_Device*)
{
    description = d;
}

bool MP_ELEMENT_SHADER::isSame(const MAGIC_MATERIAL&) const
{
    return false;
}
