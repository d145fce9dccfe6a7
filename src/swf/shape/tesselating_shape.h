#pragma once

namespace gameswf {
namespace tesselate {

class trapezoid_accepter;
class triangle_receiver;

// A shape that can feed its paths to the tesselators. Each call runs a
// trapezoid_tesselator or triangle_tesselator of its own, so shapes can be
// tesselated on several threads at once and one tesselation may start
// another.
class tesselating_shape {
public:
    virtual ~tesselating_shape() = default;
    virtual void tesselate_to_trapezoids(trapezoid_accepter* accepter, float tolerance) const = 0;
    virtual void tesselate_to_triangles(triangle_receiver* receiver, float tolerance) const = 0;
};

} // namespace tesselate
} // namespace gameswf
