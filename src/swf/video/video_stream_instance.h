#pragma once

#include "swf/display/character.h"
#include "swf/script/smart_ptr.h"

namespace gameswf {

class video_handler;
class video_stream_definition;
struct call_record;

// A placed video: it draws through a video handler of the renderer, only
// while a script has attached a stream object to it ("attachVideo").
class video_stream_instance : public character {
public:
    video_stream_instance(video_stream_definition* def, character* parent, int id);
    ~video_stream_instance() override;

    bool is(int type_id) const override;
    void display() override;
    character_def* definition() override;
    void clear_refs(object_set* visited, as_object* forget) override;
    void mark_display_reachable() override;

    as_object* get_source() const { return m_source.get(); }
    void set_source(as_object* source) { m_source = source; }
    video_handler* get_video_handler() const { return m_video_handler.get(); }

private:
    smart_ptr<video_handler> m_video_handler;
    smart_ptr<video_stream_definition> m_definition;
    smart_ptr<as_object> m_source;
};

// The instance methods "attachVideo" and "clearBackgroundColor".
void as_video_attach(const call_record& fn);
void as_video_clear_background(const call_record& fn);

} // namespace gameswf
