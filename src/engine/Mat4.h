#pragma once

namespace cocos2d {

// A 4x4 matrix of floats in column-major order (m[column * 4 + row]); points
// are column vectors multiplied on the right.
struct Mat4 {
    float m[16];

    static Mat4 identity();
    static Mat4 translation(float x, float y, float z);
    static Mat4 scaling(float x, float y, float z);
    static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    // this × other: other is applied to a point first.
    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4& other) const;
    bool operator!=(const Mat4& other) const { return !(*this == other); }
};

} // namespace cocos2d
