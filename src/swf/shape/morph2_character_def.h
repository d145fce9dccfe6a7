#pragma once

#include <cstdint>
#include <memory>

#include "swf/shape/shape_character_def.h"

namespace gameswf {

// DefineMorphShape and DefineMorphShape2: a start and an end shape with
// paired styles and edges. The inherited arrays hold the shape interpolated at
// the ratio last drawn.
class morph2_character_def : public shape_character_def {
public:
    explicit morph2_character_def(const weak_ptr<player>& owner = weak_ptr<player>());
    ~morph2_character_def() override;

    // Reads the tag after its character id (tag code 46 or 84).
    void read_morph_shape(swf_stream* in, int tag_code, movie_definition_sub* definition);

    void draw_instance(character* instance) override;

    // Rewrites the interpolated bounds, styles and paths for a ratio 0..1.
    void interpolate(float ratio);

    shape_character_def start_shape;
    shape_character_def end_shape;
    uint32_t end_edges_offset = 0;
    float last_ratio = -1.0f;
    std::unique_ptr<mesh_set> cached_mesh;

private:
    bool read_morph_fill_style(swf_stream* in, int tag_code, movie_definition_sub* definition, fill_style* start,
                               fill_style* end);
};

}  // namespace gameswf
