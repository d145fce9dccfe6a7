#include "engine/CCTransform.h"

namespace cocos2d {

CCTransform CCTransform::concat(const CCTransform& p) const
{
    return CCTransform(a * p.a + b * p.c, a * p.b + b * p.d,
                       c * p.a + d * p.c, c * p.b + d * p.d,
                       tx * p.a + ty * p.c + p.tx, tx * p.b + ty * p.d + p.ty);
}

CCTransform CCTransform::invert() const
{
    const float det = 1.0f / (a * d - b * c);
    return CCTransform(det * d, -det * b, -det * c, det * a,
                       det * (c * ty - d * tx), det * (b * tx - a * ty));
}

CCPoint CCTransform::apply(const CCPoint& p) const
{
    const double x = double(a) * p.x + double(c) * p.y + tx;
    const double y = double(b) * p.x + double(d) * p.y + ty;
    return CCPoint(float(x), float(y));
}

} // namespace cocos2d
