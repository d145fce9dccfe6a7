#include "swf/text/rect.h"

#include <algorithm>

#include "swf/swf_stream.h"
#include "swf/text/matrix.h"

namespace gameswf {

bool rect::point_test(float x, float y) const
{
    return x >= m_x_min && x <= m_x_max && y >= m_y_min && y <= m_y_max;
}

void rect::expand_to_point(float x, float y)
{
    m_x_min = std::min(m_x_min, x);
    m_x_max = std::max(m_x_max, x);
    m_y_min = std::min(m_y_min, y);
    m_y_max = std::max(m_y_max, y);
}

void rect::expand_to_rect(const rect& r)
{
    expand_to_point(r.m_x_min, r.m_y_min);
    expand_to_point(r.m_x_max, r.m_y_max);
}

void rect::enclose_transformed_rect(const matrix& m, const rect& r)
{
    float x = 0;
    float y = 0;
    m.transform(r.m_x_min, r.m_y_min, &x, &y);
    m_x_min = m_x_max = x;
    m_y_min = m_y_max = y;
    m.transform(r.m_x_max, r.m_y_min, &x, &y);
    expand_to_point(x, y);
    m.transform(r.m_x_min, r.m_y_max, &x, &y);
    expand_to_point(x, y);
    m.transform(r.m_x_max, r.m_y_max, &x, &y);
    expand_to_point(x, y);
}

void load_rect(rect* r, swf_stream* in)
{
    in->align();
    int n = int(in->read_uint(5));
    r->m_x_min = float(in->read_sint(n));
    r->m_x_max = float(in->read_sint(n));
    r->m_y_min = float(in->read_sint(n));
    r->m_y_max = float(in->read_sint(n));
}

}  // namespace gameswf
