#pragma once

#include <cstdint>

#include "swf/character_def.h"

namespace gameswf {

class character;
class rect;
class swf_stream;

// The character of a DefineVideoStream tag: its size, flags and codec, and
// its frame count. The player decodes no video, so frame data is never kept
// and every frame entry is empty: only the count is held, so a tag of a few
// bytes cannot make the loader allocate a list per declared frame.
class video_stream_definition : public character_def {
public:
    explicit video_stream_definition(const weak_ptr<player>& owner);
    ~video_stream_definition() override;

    bool is_instance_of(int class_id) const override;
    // 0 .. width x 20 by 0 .. height x 20 twips.
    void local_bounds(rect* bounds) override;
    character* create_instance(character* parent, int id) override;

    // Reads the body of a DefineVideoStream (60) or VideoFrame (61) tag after
    // the ids the tag loaders read; every read stays within the open tag.
    void read(swf_stream* in, int tag_code);

    int frame_count() const { return m_frame_count; }
    // Always none: no frame data is kept.
    const uint8_t* frame_data(int frame) const;

    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t deblocking = 0;
    bool smoothing = false;
    uint8_t codec = 0;

private:
    int m_frame_count = 0;
};

// The routine the tag loaders call on a definition they made or found.
void load_video_stream_tag(video_stream_definition* def, swf_stream* in, int tag_code);

} // namespace gameswf
