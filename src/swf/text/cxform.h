#pragma once

#include <cstdint>

namespace gameswf {

class swf_stream;

// A colour transform: for red, green, blue and alpha in this order a
// multiplier m_[i][0] and an addend m_[i][1] (on the 0 to 255 scale); a
// channel becomes value * multiplier + addend. Arithmetic stores results
// that are not finite as 0.
class cxform {
public:
    static const cxform identity;

    cxform() { set_identity(); }

    void set_identity();
    bool is_identity() const { return *this == identity; }

    // Applies c first, then this transform: this = this * c.
    void concatenate(const cxform& c);
    void set_lerp(const cxform& a, const cxform& b, float t);
    // Transforms a colour, each channel clamped to 0..255.
    void transform(uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* a) const;
    // Transforms four channel values (red, green, blue, alpha) in place,
    // without clamping.
    void transform(float rgba[4]) const;

    bool operator==(const cxform& other) const;
    bool operator!=(const cxform& other) const { return !(*this == other); }

    float m_[4][2];
};

// Reads a CXFORMWITHALPHA record (aligned first).
void load_cxform_rgba(cxform* c, swf_stream* in);
// Reads a CXFORM record (red, green and blue only; alpha stays identity).
void load_cxform_rgb(cxform* c, swf_stream* in);

}  // namespace gameswf
