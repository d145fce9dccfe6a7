#pragma once

#include "media/MP_ElementList.h"

class MP_PIXEL_SHADER_WRAP;

// The device's fragment shaders.
class MP_PShaderList : public MP_ElementList {
public:
    ~MP_PShaderList() override;

    std::unique_ptr<MP_ELEMENT> newElement(MP_Device* device) override;

    // Null for an index out of range.
    const MP_PIXEL_SHADER_WRAP* at(int32_t index) const;
    const MP_PIXEL_SHADER_WRAP& operator[](size_t index) const { return *at(int32_t(index)); }
};
