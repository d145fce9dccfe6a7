#pragma once

#include <cstdint>
#include <vector>

#include "swf/character_def.h"
#include "swf/text/glyph_run.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

namespace gameswf {

class character;
class movie_definition_sub;
class swf_stream;

// The render settings of CSMTextSettings: kept by the text definitions,
// not used when drawing.
struct text_render_settings {
    bool flash_type = false;
    uint32_t grid_fit = 0;
    float thickness = 0;
    float sharpness = 0;

    // Reads the tag body after the text id.
    void read(swf_stream* in);
};

// Static text of DefineText and DefineText2: glyph runs in embedded fonts,
// placed by the tag's matrix. Its instances are generic display objects.
class text_character_def : public character_def {
public:
    // Runs and glyphs one tag may add.
    static constexpr int MAX_GLYPHS = 65536;

    explicit text_character_def(const weak_ptr<player>& owner);
    ~text_character_def() override;

    bool is_instance_of(int class_id) const override;
    void draw_instance(character* instance) override;
    void local_bounds(rect* bounds) override;
    void read_text_settings(swf_stream* in, int tag_code) override;

    // Reads the body of DefineText (11) or DefineText2 (33) after the id;
    // fonts are resolved in the movie being loaded (they precede their texts).
    void read(swf_stream* in, int tag_code, movie_definition_sub* movie);

    rect text_bounds;
    matrix text_matrix;
    std::vector<glyph_run> runs;
    text_render_settings settings;
    bool bitmaps_prepared = false;

private:
    void prepare_bitmaps();
};

// Draws glyph runs for a display object: through the given text matrix and
// the object's world matrix, as bitmaps where the glyph has one, as the
// empty box for index -1, else as outlines. Fonts missing from a run are
// looked up in the movie (which may be none).
void draw_glyph_runs(const matrix& text_matrix, character* instance, std::vector<glyph_run>& runs,
                     movie_definition_sub* movie);

// The font of a run: the one it holds, else the movie's font of its id
// (stored in the run); none when neither is known.
font* resolve_run_font(run_style& run, movie_definition_sub* movie);

// The text tags: DefineText (11), DefineText2 (33); DefineEditText (37) is
// read by load_edit_text.
void load_static_text(swf_stream* in, int tag_code, movie_definition_sub* m);

}  // namespace gameswf
