#include "swf/text/matrix.h"

#include <algorithm>
#include <cmath>

#include "swf/swf_stream.h"

namespace gameswf {

namespace {

float matrix_finite_or_zero(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

void matrix_store(matrix* m, float m00, float m01, float tx, float m10, float m11, float ty)
{
    m->m_[0][0] = matrix_finite_or_zero(m00);
    m->m_[0][1] = matrix_finite_or_zero(m01);
    m->m_[0][2] = matrix_finite_or_zero(tx);
    m->m_[1][0] = matrix_finite_or_zero(m10);
    m->m_[1][1] = matrix_finite_or_zero(m11);
    m->m_[1][2] = matrix_finite_or_zero(ty);
}

}  // namespace

const matrix matrix::identity;

matrix::matrix(float m00, float m01, float tx, float m10, float m11, float ty)
{
    matrix_store(this, m00, m01, tx, m10, m11, ty);
}

void matrix::set_identity()
{
    m_[0][0] = 1;
    m_[0][1] = 0;
    m_[0][2] = 0;
    m_[1][0] = 0;
    m_[1][1] = 1;
    m_[1][2] = 0;
}

void matrix::concatenate(const matrix& m)
{
    const float(*a)[3] = m_;
    matrix_store(this,
                 a[0][0] * m.m_[0][0] + a[0][1] * m.m_[1][0],
                 a[0][0] * m.m_[0][1] + a[0][1] * m.m_[1][1],
                 a[0][0] * m.m_[0][2] + a[0][1] * m.m_[1][2] + a[0][2],
                 a[1][0] * m.m_[0][0] + a[1][1] * m.m_[1][0],
                 a[1][0] * m.m_[0][1] + a[1][1] * m.m_[1][1],
                 a[1][0] * m.m_[0][2] + a[1][1] * m.m_[1][2] + a[1][2]);
}

void matrix::concatenate_translation(float tx, float ty)
{
    matrix_store(this, m_[0][0], m_[0][1], m_[0][0] * tx + m_[0][1] * ty + m_[0][2], m_[1][0], m_[1][1],
                 m_[1][0] * tx + m_[1][1] * ty + m_[1][2]);
}

void matrix::concatenate_scale(float x_scale, float y_scale)
{
    matrix_store(this, m_[0][0] * x_scale, m_[0][1] * y_scale, m_[0][2], m_[1][0] * x_scale, m_[1][1] * y_scale,
                 m_[1][2]);
}

void matrix::set_lerp(const matrix& a, const matrix& b, float t)
{
    float r[2][3];
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = a.m_[i][j] + (b.m_[i][j] - a.m_[i][j]) * t;
        }
    }
    matrix_store(this, r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2]);
}

void matrix::set_scale_rotation(float x_scale, float y_scale, float rotation)
{
    float c = std::cos(rotation);
    float s = std::sin(rotation);
    matrix_store(this, x_scale * c, -y_scale * s, m_[0][2], x_scale * s, y_scale * c, m_[1][2]);
}

void matrix::set_inverse(const matrix& m)
{
    make_inverse(this, m);
}

void matrix::transform(float x, float y, float* out_x, float* out_y) const
{
    float rx = m_[0][0] * x + m_[0][1] * y + m_[0][2];
    float ry = m_[1][0] * x + m_[1][1] * y + m_[1][2];
    if (out_x) {
        *out_x = rx;
    }
    if (out_y) {
        *out_y = ry;
    }
}

void matrix::transform_vector(float x, float y, float* out_x, float* out_y) const
{
    float rx = m_[0][0] * x + m_[0][1] * y;
    float ry = m_[1][0] * x + m_[1][1] * y;
    if (out_x) {
        *out_x = rx;
    }
    if (out_y) {
        *out_y = ry;
    }
}

void matrix::transform_by_inverse(float x, float y, float* out_x, float* out_y) const
{
    matrix inverse;
    make_inverse(&inverse, *this);
    inverse.transform(x, y, out_x, out_y);
}

float matrix::get_x_scale() const
{
    return matrix_finite_or_zero(std::sqrt(m_[0][0] * m_[0][0] + m_[1][0] * m_[1][0]));
}

float matrix::get_y_scale() const
{
    return matrix_finite_or_zero(std::sqrt(m_[1][1] * m_[1][1] + m_[0][1] * m_[0][1]));
}

float matrix::get_max_scale() const
{
    return std::max(get_x_scale(), get_y_scale());
}

float matrix::get_rotation() const
{
    return matrix_finite_or_zero(std::atan2(m_[1][0], m_[0][0]));
}

bool matrix::operator==(const matrix& other) const
{
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (m_[i][j] != other.m_[i][j]) {
                return false;
            }
        }
    }
    return true;
}

void load_matrix(matrix* m, swf_stream* in)
{
    in->align();
    m->set_identity();
    if (in->read_uint(1)) {
        int n = int(in->read_uint(5));
        m->m_[0][0] = float(in->read_sint(n)) / 65536.0f;
        m->m_[1][1] = float(in->read_sint(n)) / 65536.0f;
    }
    if (in->read_uint(1)) {
        int n = int(in->read_uint(5));
        m->m_[1][0] = float(in->read_sint(n)) / 65536.0f;
        m->m_[0][1] = float(in->read_sint(n)) / 65536.0f;
    }
    int n = int(in->read_uint(5));
    m->m_[0][2] = float(in->read_sint(n));
    m->m_[1][2] = float(in->read_sint(n));
}

void make_inverse(matrix* result, const matrix& source)
{
    const float m00 = source.m_[0][0];
    const float m01 = source.m_[0][1];
    const float tx = source.m_[0][2];
    const float m10 = source.m_[1][0];
    const float m11 = source.m_[1][1];
    const float ty = source.m_[1][2];
    float det = m00 * m11 - m10 * m01;
    if (det == 0.0f) {
        matrix_store(result, 1, 0, -tx, 0, 1, -ty);
        return;
    }
    float inv = 1.0f / det;
    float r00 = matrix_finite_or_zero(m11 * inv);
    float r11 = matrix_finite_or_zero(m00 * inv);
    float r01 = matrix_finite_or_zero(-m01 * inv);
    float r10 = matrix_finite_or_zero(-m10 * inv);
    matrix_store(result, r00, r01, -(r00 * tx + r01 * ty), r10, r11, -(r10 * tx + r11 * ty));
}

}  // namespace gameswf
