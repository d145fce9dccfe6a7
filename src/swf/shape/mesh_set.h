#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "swf/shape/fill_style.h"
#include "swf/shape/line_style.h"
#include "swf/text/matrix.h"

namespace gameswf {

class cxform;
class swf_file;

namespace tesselate {
class tesselating_shape;
}

// The filled area of one fill style: 16-bit x, y pairs.
struct fill_mesh {
    std::vector<int16_t> triangle_strip;
    std::vector<int16_t> triangle_list;
};

// One polyline of a line style: 16-bit x, y pairs.
struct outline_strip {
    int style = 0;
    std::vector<int16_t> coords;
};

struct mesh_layer {
    // Indexed by 0-based fill style; empty where the style fills nothing.
    std::vector<std::unique_ptr<fill_mesh>> meshes;
    std::vector<std::unique_ptr<outline_strip>> outline_strips;
};

// A shape cut into triangle strips and polylines for one curve tolerance.
class mesh_set {
public:
    // A set with no layers (what the cached stream fills).
    explicit mesh_set(float tolerance);
    // Tesselates the shape. Trapezoids and polylines whose style is not below
    // the given style counts are dropped (a negative count keeps every style).
    mesh_set(const tesselate::tesselating_shape* shape, float tolerance, int fill_style_count = -1,
             int line_style_count = -1);
    ~mesh_set();

    mesh_set(const mesh_set&) = delete;
    mesh_set& operator=(const mesh_set&) = delete;

    // Draws every layer: fills in style order, then lines in delivery order.
    void draw(const matrix& m, const cxform& cx, const std::vector<fill_style>& fills,
              const std::vector<line_style>& lines, int blend) const;

    // The size of one screen pixel in twips of a shape drawn with the matrix,
    // the tolerance a set is wanted for; 0 when the matrix has no scale.
    static float needed_tolerance(const matrix& m, float pixel_scale);

    // The cached-stream form of one set (little-endian counts of 16-bit values).
    void write(swf_file* out) const;

    float tolerance = 0.0f;
    std::vector<mesh_layer> layers;
};

// A shape's mesh cache in the cached-stream form: the set count, then each set.
void write_mesh_cache(swf_file* out, const std::vector<std::unique_ptr<mesh_set>>& cache);
// Replaces the cache with the sets read. Every count is checked against the
// bytes left; on a damaged stream the cache is left empty and false returned.
bool read_mesh_cache(swf_file* in, std::vector<std::unique_ptr<mesh_set>>* cache);

}  // namespace gameswf
