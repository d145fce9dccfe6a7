#pragma once

#include "media/MP_ElementList.h"

class MP_VERTEX_SHADER_WRAP;

// The device's vertex shaders.
class MP_VShaderList : public MP_ElementList {
public:
    ~MP_VShaderList() override;

    std::unique_ptr<MP_ELEMENT> newElement(MP_Device* device) override;

    // Null for an index out of range.
    const MP_VERTEX_SHADER_WRAP* at(int32_t index) const;
    const MP_VERTEX_SHADER_WRAP& operator[](size_t index) const { return *at(int32_t(index)); }
};
