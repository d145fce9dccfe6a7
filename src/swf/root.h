#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

#include "swf/rgba.h"
#include "swf/script/ref_counted.h"
#include "swf/script/smart_ptr.h"
#include "swf/script/weak_ptr.h"
#include "swf/swf_string.h"

namespace gameswf {

class as_object;
class as_value;
class character;
class listener;
class movie_def_impl;
class player;
class sprite_instance;

// One playing instance of a movie definition: the root movie that plays the
// main timeline, the viewport and background, the mouse state with the
// button event logic, the drag in progress, the frame clock and the
// listener lists of the scripts.
class root : public ref_counted {
public:
    using display_callback = void (*)(void* user_data);

    // The drag in progress; no character when there is none. Bounds and
    // offset are twips.
    struct drag_state {
        weak_ptr<character> dragged;
        bool lock_center = false;
        bool bounded = false;
        float x_min = 0;
        float x_max = 0;
        float y_min = 0;
        float y_max = 0;
        float offset_x = 0;
        float offset_y = 0;
    };

    // The longest span of movie time one advance may cover, in seconds.
    static constexpr float MAX_TICK_TIME = 0.1f;
    // Advances are counted modulo this; a collection cycle runs on the frame
    // steps whose count is a multiple of COLLECT_INTERVAL.
    static constexpr int ADVANCE_COUNT_MODULO = 101;
    static constexpr int COLLECT_INTERVAL = 10;

    // A root for the movie and its root movie, frame 0 placed; none without a
    // definition. The caller takes it through its count.
    static root* make(movie_def_impl* definition);

    explicit root(movie_def_impl* definition);
    ~root() override;
    root(const root&) = delete;
    root& operator=(const root&) = delete;

    // Forwarded to the root movie or the definition.
    void mouse_state(int* x, int* y, int* buttons) const;
    float pixel_scale() const { return m_pixel_scale; }
    bool frame_flag();
    bool goto_label(const swf_string& label);
    void set_play_state(int state);
    int play_state();
    void set_variable(const char* path, const char* value);
    void set_variable_wide(const char* path, const uint16_t* value);
    const char* get_variable(const char* path);
    const char* call_method(const char* method_name, const char* format, ...);
    const char* call_method_list(const char* method_name, const char* format, va_list args);
    const char* call_method_values(const char* method_name, const as_value* args, int count);
    void set_visible(bool visible);
    bool visible();
    void* user_data() const { return m_user_data; }
    void set_user_data(void* data) { m_user_data = data; }
    void attach_display_callback(const char* path, display_callback callback, void* user_data);
    int swf_version() const;
    int pixel_width() const;
    int pixel_height() const;
    float frames_per_second() const;

    // One step of the movie clock: drag, mouse events, advance listeners and
    // as many frames of the root movie as the elapsed time holds.
    void advance(float delta_time, bool loop = true);
    // Draws the root movie through the render handler.
    void display();
    // Starts a drag (a character) or ends it (none).
    void set_drag_state(const drag_state& state);
    const drag_state& get_drag_state() const { return m_drag_state; }

    // Host input: pointer position in pixels, button bits (bit 0 primary)
    // and the object under the pointer.
    void set_mouse_state(int x, int y, int buttons);
    void set_topmost_entity(character* entity);
    character* get_active_entity() const;
    character* get_topmost_entity() const;
    character* get_focus() const;
    // Whether shift is held: focused text fields insert from the shifted key
    // table while it is set. False at creation; the host may set it.
    bool get_shift() const { return m_shift; }
    void set_shift(bool on) { m_shift = on; }

    sprite_instance* get_root_movie() const;
    movie_def_impl* get_definition() const { return m_definition.get(); }
    player* get_player() const;

    void get_viewport(int* x, int* y, int* width, int* height) const;
    void set_viewport(int x, int y, int width, int height);
    void frame_rect(float* x_min, float* x_max, float* y_min, float* y_max) const;
    const rgba& get_background_color() const { return m_background_color; }
    void set_background_color(const rgba& color) { m_background_color = color; }
    float get_frame_time() const { return m_frame_time; }
    // Seconds per frame; a value that is not a positive finite number is
    // refused.
    void set_frame_time(float seconds);
    float get_time_remainder() const { return m_time_remainder; }
    int get_advance_count() const { return m_advance_count; }
    bool load_event_fired() const { return m_load_event_fired; }

    listener* get_key_listeners() const { return m_key_listeners.get(); }
    listener* get_advance_listeners() const { return m_advance_listeners.get(); }
    listener* get_mouse_listeners() const { return m_mouse_listeners.get(); }

    // A root that replaced this root's movie (a movie loaded into level 0)
    // lives as long as this one.
    void keep_replacement(root* replacement);

private:
    void step_drag();
    void step_mouse();
    void set_flash_variables();

    int m_advance_count = 0;
    smart_ptr<movie_def_impl> m_definition;
    smart_ptr<sprite_instance> m_movie;
    int m_viewport_x0 = 0;
    int m_viewport_y0 = 0;
    int m_viewport_width = 0;
    int m_viewport_height = 0;
    float m_pixel_scale = 1.0f;
    rgba m_background_color{0, 0, 0, 255};
    int m_mouse_x = 0;
    int m_mouse_y = 0;
    int m_mouse_buttons = 0;
    void* m_user_data = nullptr;
    drag_state m_drag_state;
    smart_ptr<character> m_active_entity;
    smart_ptr<character> m_topmost_entity;
    bool m_mouse_was_down = false;
    bool m_mouse_is_down = false;
    bool m_mouse_inside = false;
    bool m_load_event_fired = false;
    bool m_shift = false;
    smart_ptr<character> m_focus;
    float m_time_remainder = 0;
    float m_frame_time = 1.0f / 31.0f;
    smart_ptr<listener> m_key_listeners;
    smart_ptr<listener> m_advance_listeners;
    smart_ptr<listener> m_mouse_listeners;
    weak_ptr<player> m_player;
    smart_ptr<root> m_replacement;
    // The advance listeners of one step, reused between steps.
    std::vector<smart_ptr<as_object>> m_listener_snapshot;
};

// Installs root::make as the movie definitions' root maker.
void install_root_maker();

}  // namespace gameswf
