#include "swf/movie_definition_sub.h"
#include "swf/script/smart_ptr.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"
#include "swf/video/video_stream_definition.h"

namespace gameswf {

namespace {

// DefineVideoStream: the character id, then the definition's own fields.
void videoDefineStreamLoader(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const int id = in->read_u16();
    smart_ptr<video_stream_definition> def(new video_stream_definition(m->player_ref()));
    load_video_stream_tag(def.get(), in, tag_code);
    m->define_character(id, def.get());
}

// VideoFrame: the stream's id; frames of anything but a video stream are
// ignored.
void videoFrameLoader(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const int id = in->read_u16();
    character_def* found = m->lookup_character(id);
    if (found != nullptr && found->is_instance_of(character_def::VIDEO_STREAM_DEFINITION))
        load_video_stream_tag(static_cast<video_stream_definition*>(found), in, tag_code);
}

} // namespace

void register_video_tag_loaders()
{
    register_tag_loader(60, &videoDefineStreamLoader);
    register_tag_loader(61, &videoFrameLoader);
}

} // namespace gameswf
