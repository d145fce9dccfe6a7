#pragma once

namespace gameswf {

class swf_stream;

// The 2x3 affine matrix of SWF in twips: m_[0] = {m00, m01, tx},
// m_[1] = {m10, m11, ty}; a point maps to x' = m00*x + m01*y + tx,
// y' = m10*x + m11*y + ty. Arithmetic stores results that are not finite
// as 0.
class matrix {
public:
    static const matrix identity;

    matrix() { set_identity(); }
    matrix(float m00, float m01, float tx, float m10, float m11, float ty);

    void set_identity();
    bool is_identity() const { return *this == identity; }

    // Applies m first, then this matrix: this = this * m.
    void concatenate(const matrix& m);
    void concatenate_translation(float tx, float ty);
    void concatenate_scale(float x_scale, float y_scale);
    // Linear blend of each entry, t = 0 gives a, t = 1 gives b.
    void set_lerp(const matrix& a, const matrix& b, float t);
    // Keeps the translation; scale and rotation (radians) from the values.
    void set_scale_rotation(float x_scale, float y_scale, float rotation);
    void set_inverse(const matrix& m);

    void transform(float x, float y, float* out_x, float* out_y) const;
    // The linear part only (no translation).
    void transform_vector(float x, float y, float* out_x, float* out_y) const;
    void transform_by_inverse(float x, float y, float* out_x, float* out_y) const;

    float get_determinant() const { return m_[0][0] * m_[1][1] - m_[1][0] * m_[0][1]; }
    bool does_flip() const { return get_determinant() < 0; }
    float get_x_scale() const;
    float get_y_scale() const;
    float get_max_scale() const;
    // Rotation in radians of the x axis.
    float get_rotation() const;

    bool operator==(const matrix& other) const;
    bool operator!=(const matrix& other) const { return !(*this == other); }

    float m_[2][3];
};

// Reads a MATRIX record (aligned first).
void load_matrix(matrix* m, swf_stream* in);
// The inverse of source; a matrix whose determinant is 0 inverts to the
// identity with the negated translation. Entries that are not finite are 0.
void make_inverse(matrix* result, const matrix& source);

}  // namespace gameswf
