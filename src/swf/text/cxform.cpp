#include "swf/text/cxform.h"

#include <algorithm>
#include <cmath>

#include "swf/swf_stream.h"

namespace gameswf {

namespace {

float cxform_finite_or_zero(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

uint8_t cxform_apply_channel(const float* pair, uint8_t value)
{
    float v = cxform_finite_or_zero(float(value) * pair[0] + pair[1]);
    return uint8_t(std::clamp(v, 0.0f, 255.0f));
}

void cxform_read(cxform* c, swf_stream* in, int channels)
{
    in->align();
    c->set_identity();
    bool has_add = in->read_uint(1) != 0;
    bool has_mult = in->read_uint(1) != 0;
    int n = int(in->read_uint(4));
    if (has_mult) {
        for (int i = 0; i < channels; ++i) {
            c->m_[i][0] = float(in->read_sint(n)) / 256.0f;
        }
    }
    if (has_add) {
        for (int i = 0; i < channels; ++i) {
            c->m_[i][1] = float(in->read_sint(n));
        }
    }
}

}  // namespace

const cxform cxform::identity;

void cxform::set_identity()
{
    for (auto& channel : m_) {
        channel[0] = 1;
        channel[1] = 0;
    }
}

void cxform::concatenate(const cxform& c)
{
    for (int i = 0; i < 4; ++i) {
        float mult = m_[i][0];
        m_[i][1] = cxform_finite_or_zero(mult * c.m_[i][1] + m_[i][1]);
        m_[i][0] = cxform_finite_or_zero(mult * c.m_[i][0]);
    }
}

void cxform::set_lerp(const cxform& a, const cxform& b, float t)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            m_[i][j] = cxform_finite_or_zero(a.m_[i][j] + (b.m_[i][j] - a.m_[i][j]) * t);
        }
    }
}

void cxform::transform(uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a) const
{
    uint8_t* channels[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) {
        if (channels[i]) {
            *channels[i] = cxform_apply_channel(m_[i], *channels[i]);
        }
    }
}

void cxform::transform(float rgba[4]) const
{
    for (int i = 0; i < 4; ++i) {
        rgba[i] = cxform_finite_or_zero(rgba[i] * m_[i][0] + m_[i][1]);
    }
}

bool cxform::operator==(const cxform& other) const
{
    for (int i = 0; i < 4; ++i) {
        if (m_[i][0] != other.m_[i][0] || m_[i][1] != other.m_[i][1]) {
            return false;
        }
    }
    return true;
}

void load_cxform_rgba(cxform* c, swf_stream* in)
{
    cxform_read(c, in, 4);
}

void load_cxform_rgb(cxform* c, swf_stream* in)
{
    cxform_read(c, in, 3);
}

}  // namespace gameswf
