#pragma once

#include "swf/display/execute_tag.h"

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// A RemoveObject or RemoveObject2 frame tag: removes the object at a depth
// (of a given character for RemoveObject).
class remove_object_2 : public execute_tag {
public:
    // Reads the payload of tag 5 (character id and depth) or 28 (depth).
    void read(swf_stream* in, int tag_code);

    void run(character* sprite) override;
    void run_state(character* sprite) override;
    // Puts back what the last placement before the frame put at the depth.
    void undo(character* sprite, int frame) override;
    bool is_removal() const override { return true; }

    int m_depth = -1;
    // -1 when the tag names no character.
    int m_character_id = -1;
};

// The RemoveObject (5) and RemoveObject2 (28) loader.
void load_remove_object(swf_stream* in, int tag_code, movie_definition_sub* m);

}  // namespace gameswf
