#include "swf/root.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "swf/classes/listener.h"
#include "swf/classes/random_generator.h"
#include "swf/display/character.h"
#include "swf/display/display_list.h"
#include "swf/display/event_id.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler.h"
#include "swf/script/as_value.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

namespace gameswf {

namespace {

void rootAddKeyListener(root* r, character* ch)
{
    if (r != nullptr && r->get_key_listeners() != nullptr) {
        r->get_key_listeners()->add_member(ch);
    }
}

void rootRemoveKeyListener(root* r, character* ch)
{
    if (r != nullptr && r->get_key_listeners() != nullptr) {
        r->get_key_listeners()->remove_member(ch);
    }
}

root* rootMake(movie_def_impl* definition)
{
    return root::make(definition);
}

// The makers are installed when the root is linked in: every program that
// reads a movie's root reaches this file.
struct root_maker_installer {
    root_maker_installer() { install_clip_makers(); }
};
const root_maker_installer s_root_maker_installer;

bool rootSendEvent(character* target, uint8_t id)
{
    return target != nullptr && target->on_event(event_id(id));
}

}  // namespace

void install_root_maker()
{
    movie_def_impl::set_root_maker(&rootMake);
    display_list::set_key_listener_hooks(&rootAddKeyListener, &rootRemoveKeyListener);
}

root* root::make(movie_def_impl* definition)
{
    if (definition == nullptr) {
        return nullptr;
    }
    // Not counted here: the caller takes the root through its count.
    root* r = new root(definition);
    r->m_viewport_width = int(definition->pixel_width());
    r->m_viewport_height = int(definition->pixel_height());
    float x0 = 0;
    float x1 = 0;
    float y0 = 0;
    float y1 = 0;
    definition->frame_rect(&x0, &x1, &y0, &y1);
    // The larger of the two side ratios; a side without extent is ignored.
    const float sx = float(r->m_viewport_width) / ((x1 - x0) / 20.0f);
    const float sy = float(r->m_viewport_height) / ((y1 - y0) / 20.0f);
    float scale = 0;
    bool have_scale = false;
    for (float s : {sx, sy}) {
        if (std::isfinite(s)) {
            scale = have_scale ? std::max(scale, s) : s;
            have_scale = true;
        }
    }
    r->m_pixel_scale = have_scale ? scale : 1.0f;
    r->set_frame_time(1.0f / definition->frames_per_second());

    player* p = definition->get_player();
    r->m_movie = new sprite_instance(p, definition, r, nullptr, -1);
    r->m_movie->set_member(swf_string("$version"), as_value(movie_def_impl::player_version_text()));
    r->m_movie->run_frame_tags(0, false);
    return r;
}

root::root(movie_def_impl* definition)
    : m_definition(definition),
      m_key_listeners(new listener),
      m_advance_listeners(new listener),
      m_mouse_listeners(new listener),
      m_player(definition != nullptr ? definition->player_ref() : weak_ptr<player>())
{
}

root::~root()
{
    if (player* p = m_player.get()) {
        std::lock_guard<std::recursive_mutex> lock(shared_state_mutex);
        smart_ptr<player> keep(p);
        p->mark_all_garbage();
        p->collect_garbage();
    }
    m_replacement = nullptr;
    m_movie = nullptr;
    m_definition = nullptr;
    m_player = nullptr;
    m_mouse_listeners = nullptr;
    m_advance_listeners = nullptr;
    m_key_listeners = nullptr;
    m_focus = nullptr;
    m_topmost_entity = nullptr;
    m_active_entity = nullptr;
}

sprite_instance* root::get_root_movie() const
{
    return m_movie.get();
}

player* root::get_player() const
{
    return m_player.get();
}

void root::keep_replacement(root* replacement)
{
    if (replacement != this) {
        m_replacement = replacement;
    }
}

// Forwarding.

void root::mouse_state(int* x, int* y, int* buttons) const
{
    if (x != nullptr) {
        *x = m_mouse_x;
    }
    if (y != nullptr) {
        *y = m_mouse_y;
    }
    if (buttons != nullptr) {
        *buttons = m_mouse_buttons;
    }
}

bool root::frame_flag()
{
    return m_movie ? m_movie->frame_flag() : false;
}

bool root::goto_label(const swf_string& label)
{
    int frame = 0;
    if (!m_definition || !m_movie || !m_definition->lookup_frame_label(label, &frame)) {
        return false;
    }
    m_movie->goto_frame(frame);
    return true;
}

void root::set_play_state(int state)
{
    if (m_movie) {
        m_movie->set_play_state(state);
    }
}

int root::play_state()
{
    return m_movie ? m_movie->play_state() : 1;
}

void root::set_variable(const char* path, const char* value)
{
    if (m_movie) {
        m_movie->set_variable(path, value);
    }
}

void root::set_variable_wide(const char* path, const uint16_t* value)
{
    if (m_movie) {
        m_movie->set_variable_wide(path, value);
    }
}

const char* root::get_variable(const char* path)
{
    return m_movie ? m_movie->get_variable(path) : "";
}

const char* root::call_method(const char* method_name, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const char* result = call_method_list(method_name, format, args);
    va_end(args);
    return result;
}

const char* root::call_method_list(const char* method_name, const char* format, va_list args)
{
    return m_movie ? m_movie->call_method_list(method_name, format, args) : "";
}

const char* root::call_method_values(const char* method_name, const as_value* args, int count)
{
    return m_movie ? m_movie->call_method_values(method_name, args, count) : "";
}

void root::set_visible(bool visible)
{
    if (m_movie) {
        m_movie->set_visible(visible);
    }
}

bool root::visible()
{
    return m_movie ? m_movie->visible() : false;
}

void root::attach_display_callback(const char* path, display_callback callback, void* user_data)
{
    if (m_movie) {
        m_movie->attach_display_callback(path, callback, user_data);
    }
}

int root::swf_version() const
{
    return m_definition ? m_definition->swf_version() : 0;
}

int root::pixel_width() const
{
    return m_definition ? int(m_definition->pixel_width()) : 0;
}

int root::pixel_height() const
{
    return m_definition ? int(m_definition->pixel_height()) : 0;
}

float root::frames_per_second() const
{
    return m_definition ? m_definition->frames_per_second() : 0.0f;
}

void root::get_viewport(int* x, int* y, int* width, int* height) const
{
    *x = m_viewport_x0;
    *y = m_viewport_y0;
    *width = m_viewport_width;
    *height = m_viewport_height;
}

void root::set_viewport(int x, int y, int width, int height)
{
    m_viewport_x0 = x;
    m_viewport_y0 = y;
    m_viewport_width = width;
    m_viewport_height = height;
}

void root::frame_rect(float* x_min, float* x_max, float* y_min, float* y_max) const
{
    if (m_definition) {
        m_definition->frame_rect(x_min, x_max, y_min, y_max);
        return;
    }
    *x_min = *x_max = *y_min = *y_max = 0;
}

void root::set_frame_time(float seconds)
{
    if (std::isfinite(seconds) && seconds > 0) {
        m_frame_time = seconds;
    }
}

void root::set_mouse_state(int x, int y, int buttons)
{
    m_mouse_x = x;
    m_mouse_y = y;
    m_mouse_buttons = buttons;
}

void root::set_topmost_entity(character* entity)
{
    m_topmost_entity = entity;
}

character* root::get_active_entity() const
{
    return m_active_entity.get();
}

character* root::get_topmost_entity() const
{
    return m_topmost_entity.get();
}

character* root::get_focus() const
{
    return m_focus.get();
}

// Drag.

void root::set_drag_state(const drag_state& state)
{
    m_drag_state = state;
    character* ch = m_drag_state.dragged.get();
    if (ch == nullptr || m_drag_state.lock_center) {
        return;
    }
    float origin_x = 0;
    float origin_y = 0;
    ch->world_matrix().transform(0, 0, &origin_x, &origin_y);
    int x = 0;
    int y = 0;
    int buttons = 0;
    mouse_state(&x, &y, &buttons);
    m_drag_state.offset_x = float(x) * 20.0f - origin_x;
    m_drag_state.offset_y = float(y) * 20.0f - origin_y;
}

void root::step_drag()
{
    character* ch = m_drag_state.dragged.get();
    if (ch == nullptr) {
        return;
    }
    if (ch->get_depth() <= 0) {
        m_drag_state = drag_state();
        return;
    }
    character* parent = ch->get_parent();
    const matrix world = parent != nullptr ? parent->world_matrix() : matrix::identity;
    float px = float(m_mouse_x) * 20.0f;
    float py = float(m_mouse_y) * 20.0f;
    if (!m_drag_state.lock_center) {
        px -= m_drag_state.offset_x;
        py -= m_drag_state.offset_y;
    }
    if (m_drag_state.bounded) {
        rect box;
        box.enclose_transformed_rect(
            world, rect(m_drag_state.x_min, m_drag_state.x_max, m_drag_state.y_min, m_drag_state.y_max));
        px = std::min(std::max(px, box.m_x_min), box.m_x_max);
        py = std::min(std::max(py, box.m_y_min), box.m_y_max);
    }
    matrix inverse;
    make_inverse(&inverse, world);
    float lx = 0;
    float ly = 0;
    inverse.transform(px, py, &lx, &ly);
    matrix m = ch->get_matrix();
    m.m_[0][2] = std::isfinite(lx) ? lx : 0.0f;
    m.m_[1][2] = std::isfinite(ly) ? ly : 0.0f;
    ch->set_matrix(m);
}

// Mouse buttons.

void root::step_mouse()
{
    m_mouse_is_down = (m_mouse_buttons & 1) != 0;
    smart_ptr<character> active = m_active_entity;
    smart_ptr<character> topmost = m_topmost_entity;

    if (s_render_handler != nullptr) {
        s_render_handler->set_cursor_kind(active && active->wants_hand_cursor() ? 1 : 0);
    }

    if (m_mouse_was_down) {
        if (!active || active->tracks_as_menu()) {
            if (topmost && topmost != active && topmost->tracks_as_menu()) {
                active = topmost;
                rootSendEvent(topmost.get(), event_id::DRAG_OVER);
                m_mouse_inside = true;
            }
        }
        if (m_mouse_inside) {
            if (topmost != active) {
                rootSendEvent(active.get(), event_id::DRAG_OUT);
                m_mouse_inside = false;
            }
        } else if (topmost == active) {
            rootSendEvent(active.get(), event_id::DRAG_OVER);
            m_mouse_inside = true;
        }
        if (!m_mouse_is_down) {
            m_mouse_listeners->notify_event(event_id(event_id::MOUSE_UP));
            if (topmost == active) {
                rootSendEvent(active.get(), event_id::RELEASE);
            } else if (active && !active->tracks_as_menu()) {
                rootSendEvent(active.get(), event_id::RELEASE_OUTSIDE);
            }
        }
    } else if (m_mouse_is_down) {
        m_mouse_listeners->notify_event(event_id(event_id::MOUSE_DOWN));
        if (active != m_focus) {
            smart_ptr<character> old_focus = m_focus;
            m_focus = nullptr;
            rootSendEvent(old_focus.get(), event_id::KILLFOCUS);
            if (active && rootSendEvent(active.get(), event_id::SETFOCUS)) {
                m_focus = active;
            }
        }
        rootSendEvent(active.get(), event_id::PRESS);
        m_mouse_inside = true;
    } else if (topmost != active) {
        if (active && m_mouse_inside) {
            rootSendEvent(active.get(), event_id::ROLL_OUT);
        }
        if (topmost) {
            rootSendEvent(topmost.get(), event_id::ROLL_OVER);
            m_mouse_inside = true;
        }
        active = topmost;
    }

    m_active_entity = active;
    m_topmost_entity = topmost;
    m_mouse_was_down = m_mouse_is_down;
}

// The clock.

void root::set_flash_variables()
{
    player* p = m_player.get();
    if (p == nullptr || !m_movie) {
        return;
    }
    const std::string vars = p->get_startup_variables().str();
    size_t pos = 0;
    while (pos < vars.size()) {
        const size_t equals = vars.find('=', pos);
        if (equals == std::string::npos) {
            break;
        }
        size_t end = vars.find(',', equals + 1);
        if (end == std::string::npos) {
            end = vars.size();
        }
        const std::string name = vars.substr(pos, equals - pos);
        const std::string value = vars.substr(equals + 1, end - equals - 1);
        m_movie->set_member(swf_string(name.c_str()), as_value(value.c_str()));
        pos = end + 1;
    }
}

void root::advance(float delta_time, bool loop)
{
    m_advance_count = m_advance_count + 1 >= ADVANCE_COUNT_MODULO ? 0 : m_advance_count + 1;
    smart_ptr<player> p(m_player.get());
    if (!p || !m_movie) {
        // Without its player the movie keeps showing its current frame.
        return;
    }
    smart_ptr<root> keep(this);
    std::lock_guard<std::recursive_mutex> lock(shared_state_mutex);
    execution_budget::run budget(p.get(), m_definition ? m_definition->url().str() : std::string());

    step_drag();
    step_mouse();

    float delta = std::isfinite(delta_time) && delta_time > 0 ? delta_time : 0.0f;
    delta = std::min(delta, MAX_TICK_TIME);

    m_advance_listeners->snapshot(&m_listener_snapshot);
    for (size_t i = 0; i < m_listener_snapshot.size(); ++i) {
        m_listener_snapshot[i]->advance(delta);
    }
    m_listener_snapshot.clear();

    m_time_remainder += delta;
    if (m_time_remainder < m_frame_time) {
        return;
    }
    const bool collect = m_advance_count % COLLECT_INTERVAL == 0;
    if (collect) {
        p->mark_all_garbage();
    }
    random_generator::next();
    if (!m_load_event_fired) {
        set_flash_variables();
    }
    if (p->get_catch_up_frames()) {
        while (m_time_remainder >= m_frame_time) {
            m_movie->advance(loop, m_frame_time);
            m_time_remainder -= m_frame_time;
        }
    } else {
        m_movie->advance(loop, delta);
        m_time_remainder = std::fmod(m_time_remainder - m_frame_time, m_frame_time);
    }
    if (!m_load_event_fired) {
        m_load_event_fired = true;
        m_movie->on_event(event_id(event_id::LOAD));
    }
    if (collect) {
        p->collect_garbage();
    }
}

void root::display()
{
    if (!m_movie || !m_movie->visible() || s_render_handler == nullptr) {
        return;
    }
    float x0 = 0;
    float x1 = 0;
    float y0 = 0;
    float y1 = 0;
    frame_rect(&x0, &x1, &y0, &y1);
    // The movie's y axis points down and the engine's scenes point up: the
    // frame's top edge (y min) goes to the top of the node's square.
    s_render_handler->begin_frame(m_background_color.to_word(), m_viewport_x0, m_viewport_y0, m_viewport_width,
                                  m_viewport_height, x0, x1, y1, y0);
    m_movie->display();
    if (s_render_handler != nullptr) {
        s_render_handler->end_frame();
    }
}

}  // namespace gameswf
