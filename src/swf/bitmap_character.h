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

    // The process-wide total that bitmap characters of players counting
    // bitmap memory add to: per bitmap, the product of its two sides / 1024,
    // each side rounded up to a power of two and that power halved when the
    // side fills less than 0.6 of it.
    static int64_t counted_bitmap_memory();
    static int64_t texture_memory_of(int width, int height);

    smart_ptr<bitmap_info> bitmap;
};

} // namespace gameswf
