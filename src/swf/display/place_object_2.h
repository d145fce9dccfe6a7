#pragma once

#include <cstdint>
#include <vector>

#include "swf/display/clip_event_handler.h"
#include "swf/display/execute_tag.h"
#include "swf/swf_string.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// A PlaceObject, PlaceObject2 or PlaceObject3 frame tag: places, moves or
// replaces the object at a depth of the timeline that runs it.
class place_object_2 : public execute_tag {
public:
    enum place_kind { PLACE = 0, MOVE = 1, REPLACE = 2 };

    // Event handlers come from the first 19 clip event flag bits.
    static constexpr int CLIP_EVENT_BIT_COUNT = 19;

    place_object_2();
    ~place_object_2() override;

    // Reads the payload of tag 4, 26 or 70 for the movie (or sprite) being
    // loaded. Every read stays inside the open tag.
    void read(swf_stream* in, int tag_code, movie_definition_sub* m);

    void run(character* sprite) override;
    void run_state(character* sprite) override;
    void undo(character* sprite, int frame) override;
    uint32_t placement_key() const override;

    // The event of a clip event flag bit (0 .. 18).
    static uint8_t event_of_clip_event_bit(int bit);

    int m_tag_code = 0;
    swf_string m_name;
    float m_ratio = 0;
    cxform m_cxform;
    matrix m_matrix;
    bool m_has_matrix = false;
    bool m_has_cxform = false;
    int m_depth = 0;
    uint16_t m_character_id = 0;
    uint16_t m_clip_depth = 0;
    uint8_t m_blend_mode = 0;
    int m_place_type = PLACE;
    std::vector<clip_event_handler> m_event_handlers;

private:
    void read_place_object(swf_stream* in);
    void read_place_object_2(swf_stream* in, int tag_code, movie_definition_sub* m);
    void read_clip_actions(swf_stream* in, movie_definition_sub* m);
};

// The PlaceObject (4), PlaceObject2 (26) and PlaceObject3 (70) loader: the
// tag goes to the frame being read.
void load_place_object(swf_stream* in, int tag_code, movie_definition_sub* m);

}  // namespace gameswf
