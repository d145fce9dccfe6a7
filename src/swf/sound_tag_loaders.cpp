#include "swf/sound_tag_loaders.h"

#include "swf/swf_stream.h"
#include "swf/tag_loader.h"

namespace gameswf {

void load_define_sound(swf_stream* in, int, movie_definition_sub*)
{
    in->read_u16();   // sound id
    in->read_uint(4); // SoundFormat
    in->read_uint(2); // SoundRate
    in->read_uint(1); // SoundSize
    in->read_uint(1); // SoundType
    in->read_u32();   // SoundSampleCount; the data are skipped with the tag
}

void register_sound_tag_loaders() { register_tag_loader(14, &load_define_sound); }

} // namespace gameswf
