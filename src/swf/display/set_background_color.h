#pragma once

#include "swf/display/execute_tag.h"
#include "swf/rgba.h"

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// A SetBackgroundColor frame tag: the colour from the tag with the alpha
// the timeline's background already has.
class set_background_color : public execute_tag {
public:
    // Reads red, green and blue; alpha is 255.
    void read(swf_stream* in);

    void run(character* sprite) override;
    void run_state(character* sprite) override;

    rgba m_color;
};

// The SetBackgroundColor (9) loader.
void load_set_background_color(swf_stream* in, int tag_code, movie_definition_sub* m);

}  // namespace gameswf
