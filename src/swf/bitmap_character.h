#pragma once

#include "swf/character_def.h"
#include "swf/script/smart_ptr.h"

#include <cstdint>

namespace gameswf {

class bitmap_info;
class character;
class cxform;
class matrix;
class movie_definition_sub;

// The definition of a SWF bitmap: its extent is the bitmap's pixel size in
// twips (x 20), and an instance draws it as one textured quad through the
// render handler, tinted by the instance's world colour transform.
class bitmap_character : public character_def {
public:
    // Takes the player of the movie being loaded and a reference on the
    // bitmap (none gives a bitmap character without a picture).
    bitmap_character(movie_definition_sub* m, bitmap_info* bi);
    ~bitmap_character() override;

    void draw_instance(character* instance) override;
    bool hit_test_local(float x, float y) override;
    void local_bounds(rect* bounds) override;
    bitmap_info* get_bitmap_info() override;

    // Draws the bitmap's quad under a world matrix and colour transform:
    // colour = white through the transform, clamped to 0..255.
    void draw(const matrix& world, const cxform& world_cx);
    // White through a colour transform, packed red low, alpha high.
    static uint32_t tint_of(const cxform& cx);

    smart_ptr<bitmap_info> bitmap;
};

} // namespace gameswf
