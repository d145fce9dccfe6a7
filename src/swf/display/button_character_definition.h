#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "swf/avm1/action_buffer.h"
#include "swf/character_def.h"
#include "swf/script/smart_ptr.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// What DefineButton and DefineButton2 define (DefineButtonSound completes
// it): the records shown in the up, over and down states and hit-tested,
// the condition actions and the transition sounds.
class button_character_definition : public character_def {
public:
    // Condition bits of a condition action; bits 9 to 15 hold a key code.
    enum condition : uint16_t {
        IDLE_TO_OVER_UP = 0x0001,
        OVER_UP_TO_IDLE = 0x0002,
        OVER_UP_TO_OVER_DOWN = 0x0004,
        OVER_DOWN_TO_OVER_UP = 0x0008,
        OVER_DOWN_TO_OUT_DOWN = 0x0010,
        OUT_DOWN_TO_OVER_DOWN = 0x0020,
        OUT_DOWN_TO_IDLE = 0x0040,
        IDLE_TO_OVER_DOWN = 0x0080,
        OVER_DOWN_TO_IDLE = 0x0100,
    };

    struct button_record {
        bool has_blend_mode = false;
        bool has_filter_list = false;
        bool hit_test = false;
        bool down = false;
        bool over = false;
        bool up = false;
        int character_id = 0;
        // Filled from the movie on the first instance.
        smart_ptr<character_def> character_definition;
        int depth = 0;
        matrix record_matrix;
        cxform record_cxform;
        uint8_t blend_mode = 0;
    };

    struct button_action {
        uint16_t conditions = 0;
        std::vector<action_buffer*> actions;
        // The key code of bits 9 to 15.
        int key_code() const { return (conditions >> 9) & 0x7F; }
    };

    struct sound_envelope {
        uint32_t position = 0;
        uint16_t left_level = 0;
        uint16_t right_level = 0;
    };
    struct sound_info {
        bool no_multiple = false;
        bool stop_playback = false;
        bool has_envelope = false;
        bool has_loops = false;
        bool has_out_point = false;
        bool has_in_point = false;
        uint32_t in_point = 0;
        uint32_t out_point = 0;
        uint16_t loop_count = 0;
        std::vector<sound_envelope> envelope;
    };
    struct sound_entry {
        uint16_t sound_id = 0;
        smart_ptr<character_def> sound;
        sound_info info;
    };
    // In the order of DefineButtonSound: over-up to idle, idle to over-up,
    // over-up to over-down, over-down to over-up.
    struct sound_set {
        sound_entry entries[4];
    };

    // Records and actions read from one tag stay within these counts.
    static constexpr int MAX_RECORDS = 4096;
    static constexpr int MAX_ACTIONS = 4096;

    explicit button_character_definition(const weak_ptr<player>& owner);
    ~button_character_definition() override;

    bool is_instance_of(int class_id) const override;
    character* create_instance(character* parent, int id) override;

    // Reads the body of DefineButton (7) or DefineButton2 (34) after the
    // character id, within the open tag.
    void read(swf_stream* in, int tag_code, movie_definition_sub* m);
    // Reads the body of DefineButtonSound after the button id; the new set
    // replaces an earlier one.
    void read_sounds(swf_stream* in, movie_definition_sub* m);

    bool track_as_menu = false;
    std::vector<button_record> records;
    std::vector<button_action> actions;
    std::unique_ptr<sound_set> sounds;

private:
    // One condition action's buffer: action records up to ActionEnd or the
    // limit (a stream position), whichever comes first.
    void read_action(swf_stream* in, uint16_t conditions, int limit);
};

// The button tags: DefineButton (7), DefineButton2 (34), DefineButtonSound
// (17); register_button_tag_loaders (swf/tag_loader.h) installs them.
void load_button(swf_stream* in, int tag_code, movie_definition_sub* m);
void load_button_sound(swf_stream* in, int tag_code, movie_definition_sub* m);

}  // namespace gameswf
