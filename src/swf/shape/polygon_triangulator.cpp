#include "swf/shape/polygon_triangulator.h"

namespace gameswf {
namespace tesselate {

void polygon_triangulator::triangulate(const std::vector<std::vector<point>>& polygons,
                                       std::vector<point>* triangles)
{
    (void)polygons;
    (void)triangles;
}

} // namespace tesselate
} // namespace gameswf
