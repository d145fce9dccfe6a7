#pragma once

namespace gameswf {

class matrix;
class swf_stream;

// A rectangle in twips: x min, x max, y min, y max.
class rect {
public:
    rect() = default;
    rect(float x_min, float x_max, float y_min, float y_max)
        : m_x_min(x_min), m_x_max(x_max), m_y_min(y_min), m_y_max(y_max)
    {
    }

    float width() const { return m_x_max - m_x_min; }
    float height() const { return m_y_max - m_y_min; }
    // Inclusive of the edges.
    bool point_test(float x, float y) const;
    void expand_to_point(float x, float y);
    void expand_to_rect(const rect& r);
    // The axis-aligned box around r's four corners transformed by m.
    void enclose_transformed_rect(const matrix& m, const rect& r);

    bool operator==(const rect& other) const
    {
        return m_x_min == other.m_x_min && m_x_max == other.m_x_max && m_y_min == other.m_y_min &&
               m_y_max == other.m_y_max;
    }
    bool operator!=(const rect& other) const { return !(*this == other); }

    float m_x_min = 0;
    float m_x_max = 0;
    float m_y_min = 0;
    float m_y_max = 0;
};

// Reads a RECT record (aligned first).
void load_rect(rect* r, swf_stream* in);

}  // namespace gameswf
