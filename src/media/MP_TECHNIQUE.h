#pragma once

#include "media/MP_ELEMENT.h"

// A program element: the indices of its shaders in the device's lists.
class MP_TECHNIQUE : public MP_ELEMENT {
public:
    int32_t vertexShaderIndex = -1;
    int32_t pixelShaderIndex = -1;
};
