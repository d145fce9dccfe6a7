#pragma once

#include <cstdint>
#include <vector>

#include "swf/display/execute_tag.h"

namespace gameswf {

class swf_stream;
class movie_definition_sub;

// A StartSound frame tag. The player starts no sound from the timeline, so
// running it does nothing; the record is kept as read.
class start_sound_tag : public execute_tag {
public:
    struct envelope_point {
        uint32_t mark44 = 0;
        uint16_t level0 = 0;
        uint16_t level1 = 0;
    };

    // Reads the SOUNDINFO record after the sound id.
    void read(swf_stream* in);

    int sound_handler_id = -1;
    int loop_count = 0;
    bool stop_playback = false;
    std::vector<envelope_point> envelope;
};

// The StartSound (15) loader: a tag for a sound the movie knows goes to the
// frame being read; an unknown sound adds nothing.
void load_start_sound(swf_stream* in, int tag_code, movie_definition_sub* m);

} // namespace gameswf
