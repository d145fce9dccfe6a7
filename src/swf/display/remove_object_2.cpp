#include "swf/display/remove_object_2.h"

#include "swf/display/character.h"
#include "swf/movie_definition_sub.h"
#include "swf/swf_stream.h"

namespace gameswf {

void remove_object_2::read(swf_stream* in, int tag_code)
{
    if (tag_code == 5) {
        m_character_id = in->read_u16();
    }
    m_depth = in->read_u16();
}

void remove_object_2::run(character* sprite)
{
    if (sprite != nullptr) {
        sprite->remove_display_object(m_depth, m_character_id);
    }
}

void remove_object_2::run_state(character* sprite)
{
    run(sprite);
}

void remove_object_2::undo(character* sprite, int frame)
{
    if (sprite == nullptr) {
        return;
    }
    execute_tag* previous = sprite->find_placement_before(frame, m_depth, m_character_id);
    if (previous != nullptr) {
        previous->run_state(sprite);
    }
}

void load_remove_object(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    if (m == nullptr) {
        return;
    }
    remove_object_2* tag = new remove_object_2();
    tag->read(in, tag_code);
    m->append_frame_tag(tag);
}

}  // namespace gameswf
