#pragma once

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// DefineSound (14): reads the fixed header and defines nothing, so later
// references to the sound find none and no event sound plays.
void load_define_sound(swf_stream* in, int tag_code, movie_definition_sub* m);

} // namespace gameswf
