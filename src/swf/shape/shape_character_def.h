#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "swf/character_def.h"
#include "swf/shape/fill_style.h"
#include "swf/shape/line_style.h"
#include "swf/shape/tesselating_shape.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

namespace gameswf {

class character;
class mesh_set;
class movie_definition_sub;
class swf_file;
class swf_stream;

// One edge of a path: a quadratic curve through (cx, cy) to (ax, ay), or a
// straight line when both points are equal. Twips.
struct shape_edge {
    float cx = 0.0f;
    float cy = 0.0f;
    float ax = 0.0f;
    float ay = 0.0f;

    bool is_straight() const { return cx == ax && cy == ay; }
};

// A run of edges sharing their styles. Style numbers are 1-based, 0 means
// none and -1 marks a path closed by a new-styles record. A path with
// `new_shape` set has no edges and separates sub-shapes.
struct shape_path {
    int fill0 = 0;
    int fill1 = 0;
    int line = 0;
    float ax = 0.0f;
    float ay = 0.0f;
    std::vector<shape_edge> edges;
    bool new_shape = false;
};

// The definition of a vector shape (DefineShape 1 to 4, glyph outlines, the
// two halves of a morph shape and the base of the drawing canvas).
class shape_character_def : public character_def, public tesselate::tesselating_shape {
public:
    // What drawing needs of a display object: its world matrix (its own
    // pre-multiplied by its ancestors'), world colour transform, blend mode,
    // morph ratio and its parent's pixel scale.
    struct instance_view {
        matrix world_matrix;
        cxform world_cxform;
        int blend_mode = 0;
        float ratio = 0.0f;
        float pixel_scale = 1.0f;
    };
    // The display layer installs how a display object is seen; without it,
    // or when it answers false, instances draw nothing.
    using instance_viewer = bool (*)(character* instance, instance_view* view);
    static void set_instance_viewer(instance_viewer viewer);
    static bool view_instance(character* instance, instance_view* view);
    // The blend value handed to bitmap fills: mode - 1 for modes 2 to 14, else 0.
    static int blend_value(int blend_mode);

    // Bounds what a downloaded shape may make the tesselator do.
    static constexpr size_t MAX_EDGES = 200000;

    explicit shape_character_def(const weak_ptr<player>& owner = weak_ptr<player>());
    ~shape_character_def() override;

    void draw_instance(character* instance) override;
    bool hit_test_local(float x, float y) override;
    void local_bounds(rect* r) override;
    void write_cache(swf_file* out, int options) override;
    void read_cache(swf_file* in) override;

    // Feed the paths in order to a tesselator of their own; a marker path
    // finishes the current sub-shape and starts the next.
    void tesselate_to_trapezoids(tesselate::trapezoid_accepter* accepter, float tolerance) const override;
    void tesselate_to_triangles(tesselate::triangle_receiver* receiver, float tolerance) const override;

    // Reads a shape, the stream standing after the character id. Without
    // styles only the SHAPE record is read (glyphs, morph halves).
    void read_shape_tag(swf_stream* in, int tag_code, bool with_styles, movie_definition_sub* definition);

    // Draws at the matrix's scale through the mesh cache, building a mesh set
    // when no cached one suits it. Shared by instances and glyphs of text.
    void draw_with_cache(const matrix& m, const cxform& cx, const std::vector<fill_style>& fills,
                         const std::vector<line_style>& lines, int blend, float pixel_scale);

    void clear_mesh_cache();

    std::vector<fill_style> fill_styles;
    std::vector<line_style> line_styles;
    std::vector<shape_path> paths;
    rect bounds;
    rect edge_bounds;
    bool uses_non_scaling_strokes = false;
    bool uses_scaling_strokes = false;
    std::vector<std::unique_ptr<mesh_set>> mesh_cache;

protected:
    // Builds a mesh set of this shape for the style arrays it will be drawn with.
    std::unique_ptr<mesh_set> build_mesh_set(float tolerance, const std::vector<fill_style>& fills,
                                             const std::vector<line_style>& lines) const;
};

// Appends the styles of a FILLSTYLEARRAY / LINESTYLEARRAY. Return false when
// the count is larger than the bytes left in the tag (nothing is appended).
bool read_fill_style_array(std::vector<fill_style>* styles, swf_stream* in, int tag_code,
                           movie_definition_sub* definition);
bool read_line_style_array(std::vector<line_style>* styles, swf_stream* in, int tag_code,
                           movie_definition_sub* definition);

// The rectangle around the paths' start points and edge anchors.
rect compute_path_bounds(const std::vector<shape_path>& paths);

// The crossing-count point test over the given paths.
bool paths_contain_point(const std::vector<shape_path>& paths, float x, float y);

}  // namespace gameswf
