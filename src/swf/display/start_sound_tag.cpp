#include "swf/display/start_sound_tag.h"

#include "swf/movie_definition_sub.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"

namespace gameswf {

void start_sound_tag::read(swf_stream* in)
{
    in->align();
    in->read_uint(2);
    stop_playback = in->read_bool();
    in->read_bool();
    const bool has_envelope = in->read_bool();
    const bool has_loops = in->read_bool();
    const bool has_out_point = in->read_bool();
    const bool has_in_point = in->read_bool();
    if (has_in_point) {
        in->read_u32();
    }
    if (has_out_point) {
        in->read_u32();
    }
    if (has_loops) {
        loop_count = in->read_u16();
    }
    if (has_envelope) {
        const int count = in->read_u8();
        // Each point takes 8 bytes: no more points than the tag holds.
        for (int i = 0; i < count && in->get_tag_bytes_left() >= 8; ++i) {
            envelope_point point;
            point.mark44 = in->read_u32();
            point.level0 = in->read_u16();
            point.level1 = in->read_u16();
            envelope.push_back(point);
        }
    }
}

void load_start_sound(swf_stream* in, int, movie_definition_sub* m)
{
    const int sound_id = in->read_u16();
    if (!m->lookup_sound(sound_id)) {
        return;
    }
    auto* tag = new start_sound_tag;
    tag->read(in);
    m->append_frame_tag(tag);
}

void register_frame_tag_loaders()
{
    register_tag_loader(15, &load_start_sound);
}

} // namespace gameswf
