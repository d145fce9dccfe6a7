#include "swf/video/video_stream_definition.h"

#include "swf/swf_stream.h"
#include "swf/text/rect.h"
#include "swf/video/video_stream_instance.h"

namespace gameswf {

namespace {

constexpr int kVideoDefineStreamTag = 60;
constexpr int kVideoFrameTag = 61;

} // namespace

video_stream_definition::video_stream_definition(const weak_ptr<player>& owner) : character_def(owner) {}

video_stream_definition::~video_stream_definition() = default;

bool video_stream_definition::is_instance_of(int class_id) const
{
    return class_id == VIDEO_STREAM_DEFINITION || character_def::is_instance_of(class_id);
}

void video_stream_definition::local_bounds(rect* bounds)
{
    if (bounds != nullptr)
        *bounds = rect(0, float(width) * 20.0f, 0, float(height) * 20.0f);
}

character* video_stream_definition::create_instance(character* parent, int id)
{
    return new video_stream_instance(this, parent, id);
}

const uint8_t* video_stream_definition::frame_data(int) const
{
    return nullptr;
}

void video_stream_definition::read(swf_stream* in, int tag_code)
{
    if (in == nullptr)
        return;
    if (tag_code == kVideoDefineStreamTag) {
        m_frame_count = in->read_u16();
        width = in->read_u16();
        height = in->read_u16();
        in->read_uint(5);
        deblocking = uint8_t(in->read_uint(2));
        smoothing = in->read_uint(1) != 0;
        codec = in->read_u8();
    } else if (tag_code == kVideoFrameTag) {
        // The frame number; a frame within the count keeps its empty entry.
        // The codec data that follows is not decoded, so it is left unread
        // and the tag's close skips it.
        in->read_u16();
    }
}

void load_video_stream_tag(video_stream_definition* def, swf_stream* in, int tag_code)
{
    if (def != nullptr)
        def->read(in, tag_code);
}

} // namespace gameswf
