#include "swf/display/button_character_instance.h"

#include <cfloat>

#include "swf/display/button_character_definition.h"
#include "swf/display/event_id.h"
#include "swf/movie_definition.h"
#include "swf/script/as_value.h"
#include "swf/script/standard_member.h"
#include "swf/text/rect.h"

namespace gameswf {

namespace {

// The event key code a condition key code below 32 stands for; 0 for none.
int buttonConditionKey(int code)
{
    switch (code) {
    case 1: return 37;
    case 2: return 39;
    case 3: return 36;
    case 4: return 35;
    case 5: return 45;
    case 6: return 46;
    case 8: return 8;
    case 13: return 13;
    case 14: return 38;
    case 15: return 40;
    case 16: return 34;
    case 17: return 33;
    case 18: return 9;
    default: return 0;
    }
}

// A comparison with a value that is not a number keeps the other value.
void buttonWiden(rect* r, float x, float y)
{
    if (x < r->m_x_min) r->m_x_min = x;
    if (x > r->m_x_max) r->m_x_max = x;
    if (y < r->m_y_min) r->m_y_min = y;
    if (y > r->m_y_max) r->m_y_max = y;
}

} // namespace

button_character_instance::button_character_instance(button_character_definition* def, player* p,
                                                     character* parent, int id)
    : character(p, parent, id), m_def(def)
{
    if (def != nullptr) {
        m_record_objects.resize(def->records.size());
    }
}

button_character_instance::~button_character_instance() = default;

void button_character_instance::make_record_objects()
{
    if (!m_def || nesting_depth() >= MAX_NESTING_DEPTH) {
        return;
    }
    gameswf::movie_definition* movie = movie_definition();
    if (movie != nullptr && !movie->is_instance_of(character_def::MOVIE_DEFINITION_BASE)) {
        movie = nullptr;
    }
    // Called before the caller holds a count: nothing here keeps `this`.
    for (size_t i = 0; i < m_def->records.size() && i < m_record_objects.size(); ++i) {
        button_character_definition::button_record& r = m_def->records[i];
        if (!r.character_definition && movie != nullptr) {
            r.character_definition = movie->lookup_character(r.character_id);
        }
        // A record naming a character the movie does not know stays empty.
        if (!r.character_definition || r.character_definition.get() == m_def.get()) {
            continue;
        }
        smart_ptr<character> ch(r.character_definition->create_instance(this, r.character_id));
        if (!ch) {
            continue;
        }
        ch->set_matrix(r.record_matrix);
        ch->set_cxform(r.record_cxform);
        m_record_objects[i] = ch;
    }
}

bool button_character_instance::record_active(size_t index) const
{
    if (!m_def || index >= m_def->records.size()) {
        return false;
    }
    const button_character_definition::button_record& r = m_def->records[index];
    return (r.up && m_mouse_state == UP) || (r.down && m_mouse_state == DOWN) || (r.over && m_mouse_state == OVER);
}

bool button_character_instance::get_member(const swf_string& name, as_value* val)
{
    if (find_standard_member(name) == M_ENABLED) {
        if (val != nullptr) {
            val->set_bool(m_enabled);
        }
        return true;
    }
    return character::get_member(name, val);
}

bool button_character_instance::set_member(const swf_string& name, const as_value& val)
{
    if (find_standard_member(name) == M_ENABLED) {
        smart_ptr<button_character_instance> keep(this);
        const as_value stored = watched_value(name, as_value(m_enabled), val);
        m_enabled = stored.to_bool();
        return true;
    }
    return character::set_member(name, val);
}

bool button_character_instance::run_matching_actions(uint16_t mask, int key_code)
{
    character* parent = get_parent();
    if (parent == nullptr || !m_def) {
        return false;
    }
    smart_ptr<character> keep_parent(parent);
    smart_ptr<button_character_definition> keep_def(m_def);
    bool ran = false;
    for (size_t i = 0; i < keep_def->actions.size(); ++i) {
        const button_character_definition::button_action& a = keep_def->actions[i];
        bool match = false;
        if (key_code < 0) {
            match = (a.conditions & mask) != 0;
        } else {
            const int k = a.key_code();
            match = k >= 32 ? k == key_code : (buttonConditionKey(k) != 0 && buttonConditionKey(k) == key_code);
        }
        if (match) {
            keep_parent->run_action_list(a.actions);
            ran = true;
        }
    }
    return ran;
}

bool button_character_instance::on_event(const event_id& id)
{
    smart_ptr<button_character_instance> keep(this);
    character* parent = get_parent();
    if (parent == nullptr || !m_def) {
        return false;
    }
    smart_ptr<character> keep_parent(parent);
    as_object::on_event(id);

    uint16_t mask = 0;
    switch (id.m_id) {
    case event_id::PRESS:
        m_mouse_state = DOWN;
        mask = button_character_definition::OVER_UP_TO_OVER_DOWN;
        break;
    case event_id::RELEASE:
        m_mouse_state = OVER;
        mask = button_character_definition::OVER_DOWN_TO_OVER_UP;
        break;
    case event_id::RELEASE_OUTSIDE:
        m_mouse_state = UP;
        mask = button_character_definition::OUT_DOWN_TO_IDLE;
        break;
    case event_id::ROLL_OVER:
        m_mouse_state = OVER;
        mask = button_character_definition::IDLE_TO_OVER_UP;
        break;
    case event_id::ROLL_OUT:
        m_mouse_state = UP;
        mask = button_character_definition::OVER_UP_TO_IDLE;
        break;
    case event_id::DRAG_OVER:
        m_mouse_state = DOWN;
        mask = button_character_definition::OUT_DOWN_TO_OVER_DOWN;
        break;
    case event_id::DRAG_OUT:
        m_mouse_state = OVER;
        mask = button_character_definition::OVER_DOWN_TO_OUT_DOWN;
        break;
    case event_id::KEY_PRESS:
        return run_matching_actions(0, id.m_key_code);
    default:
        return false;
    }
    return run_matching_actions(mask, -1);
}

void button_character_instance::clear_refs(object_set* visited, as_object* forget)
{
    if (visited != nullptr && visited->count(this) != 0) {
        return;
    }
    character::clear_refs(visited, forget);
    for (const smart_ptr<character>& ch : m_record_objects) {
        if (ch) {
            ch->clear_refs(visited, forget);
        }
    }
}

void button_character_instance::mark_display_reachable()
{
    mark_reachable();
    for (const smart_ptr<character>& ch : m_record_objects) {
        if (ch) {
            ch->mark_display_reachable();
        }
    }
}

bool button_character_instance::topmost_mouse_target(float x, float y, character** hit)
{
    if (!visible() || !m_enabled || !m_def) {
        return false;
    }
    matrix inverse;
    make_inverse(&inverse, get_matrix());
    float bx = 0;
    float by = 0;
    inverse.transform(x, y, &bx, &by);
    for (size_t i = 0; i < m_def->records.size(); ++i) {
        const button_character_definition::button_record& r = m_def->records[i];
        if (!r.hit_test || !r.character_definition) {
            continue;
        }
        matrix record_inverse;
        make_inverse(&record_inverse, r.record_matrix);
        float rx = 0;
        float ry = 0;
        record_inverse.transform(bx, by, &rx, &ry);
        if (r.character_definition->hit_test_local(rx, ry)) {
            if (hit != nullptr) {
                *hit = this;
            }
            return true;
        }
    }
    return false;
}

void button_character_instance::run_frame_tags(int frame, bool state_only)
{
    smart_ptr<button_character_instance> keep(this);
    for (size_t i = 0; i < m_record_objects.size(); ++i) {
        smart_ptr<character> ch = m_record_objects[i];
        if (ch) {
            ch->run_frame_tags(frame, state_only);
        }
    }
}

void button_character_instance::display()
{
    smart_ptr<button_character_instance> keep(this);
    for (size_t i = 0; i < m_record_objects.size(); ++i) {
        smart_ptr<character> ch = m_record_objects[i];
        if (ch && record_active(i)) {
            ch->display();
        }
    }
    run_display_callback();
}

void button_character_instance::bounds(rect* r)
{
    if (r == nullptr || !m_def || m_def->records.empty()) {
        return;
    }
    rect result(FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX);
    const matrix& m = get_matrix();
    for (size_t i = 0; i < m_record_objects.size(); ++i) {
        character* ch = m_record_objects[i].get();
        if (ch == nullptr || !record_active(i)) {
            continue;
        }
        rect b(FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX);
        ch->bounds(&b);
        if (!(b.m_x_min <= b.m_x_max) || !(b.m_y_min <= b.m_y_max)) {
            continue;
        }
        const float xs[2] = {b.m_x_min, b.m_x_max};
        const float ys[2] = {b.m_y_min, b.m_y_max};
        for (float x : xs) {
            for (float y : ys) {
                float tx = 0;
                float ty = 0;
                m.transform(x, y, &tx, &ty);
                buttonWiden(&result, tx, ty);
            }
        }
    }
    *r = result;
}

character_def* button_character_instance::definition()
{
    return m_def.get();
}

void button_character_instance::advance(bool loop, float delta_time)
{
    smart_ptr<button_character_instance> keep(this);
    for (size_t i = 0; i < m_record_objects.size(); ++i) {
        smart_ptr<character> ch = m_record_objects[i];
        if (!ch) {
            continue;
        }
        if (record_active(i)) {
            ch->advance(loop, delta_time);
        } else {
            ch->mark_reachable();
        }
    }
}

bool button_character_instance::has_key_press_action()
{
    if (!m_def) {
        return false;
    }
    for (const button_character_definition::button_action& a : m_def->actions) {
        if (a.key_code() != 0) {
            return true;
        }
    }
    return false;
}

bool button_character_instance::wants_hand_cursor()
{
    return m_enabled;
}

bool button_character_instance::enabled()
{
    return m_enabled;
}

}  // namespace gameswf
