#pragma once

#include <cstdint>

namespace cocos2d {
struct CCPoint;
}

// The value carried by every widget action: an integer and a float. Pointer
// actions pack the GL point into i (x in the low 16 bits, y shifted left by
// 16) and put the touch's value into f.
struct WidgetParam {
    int32_t i = 0;
    float f = 0.0f;
};

// The pointer parameter of a GL point. Packed in unsigned arithmetic: shifting
// a negative y as a signed integer is undefined, the bits are the same.
WidgetParam pointerParam(const cocos2d::CCPoint& glPoint, float value);
