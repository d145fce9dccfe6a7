#pragma once

#include <vector>

#include "swf/display/character.h"
#include "swf/script/smart_ptr.h"

namespace gameswf {

class button_character_definition;

// The display object of a button: one object per button record, the mouse
// state that chooses which records show, hit tests through the hit-test
// records and the condition actions run in the parent when the root's mouse
// logic delivers a button event. Scripts see "enabled".
class button_character_instance : public character {
public:
    enum mouse_state_kind { UP = 0, DOWN = 1, OVER = 2 };

    button_character_instance(button_character_definition* def, player* p, character* parent, int id);
    ~button_character_instance() override;

    using character::advance;
    using character::mouse_state;

    bool get_member(const swf_string& name, as_value* val) override;
    bool set_member(const swf_string& name, const as_value& val) override;
    bool on_event(const event_id& id) override;
    void clear_refs(object_set* visited, as_object* forget) override;
    void mark_display_reachable() override;

    bool topmost_mouse_target(float x, float y, character** hit) override;
    void run_frame_tags(int frame, bool state_only) override;
    void display() override;
    void bounds(rect* r) override;
    character_def* definition() override;
    void advance(bool loop, float delta_time) override;
    bool has_key_press_action() override;
    bool wants_hand_cursor() override;
    bool enabled() override;

    // The state that chooses the records shown: UP, DOWN or OVER (the host
    // may set it directly).
    int get_mouse_state() const { return m_mouse_state; }
    void set_mouse_state(int state) { m_mouse_state = state; }
    // One entry per record of the definition; an entry may be empty.
    const std::vector<smart_ptr<character>>& record_objects() const { return m_record_objects; }

private:
    friend class button_character_definition;
    // Makes the record objects (called once, by the definition).
    void make_record_objects();
    bool record_active(size_t index) const;
    bool run_matching_actions(uint16_t mask, int key_code);

    smart_ptr<button_character_definition> m_def;
    std::vector<smart_ptr<character>> m_record_objects;
    int m_mouse_state = UP;
    bool m_enabled = true;
};

}  // namespace gameswf
