#include "engine/Mat4.h"

#include <cstring>

namespace cocos2d {

Mat4 Mat4::identity()
{
    Mat4 r{};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Mat4 Mat4::translation(float x, float y, float z)
{
    Mat4 r = identity();
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::scaling(float x, float y, float z)
{
    Mat4 r = identity();
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Mat4 r = identity();
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (zFar - zNear);
    r.m[12] = -((right + left) / (right - left));
    r.m[13] = -((top + bottom) / (top - bottom));
    r.m[14] = -((zFar + zNear) / (zFar - zNear));
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = s;
        }
    }
    return r;
}

bool Mat4::operator==(const Mat4& o) const
{
    return std::memcmp(m, o.m, sizeof m) == 0;
}

} // namespace cocos2d
