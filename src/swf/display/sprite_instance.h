#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "swf/display/character.h"
#include "swf/display/display_list.h"
#include "swf/script/smart_ptr.h"
#include "swf/script/weak_ptr.h"

namespace gameswf {

class action_buffer;
class as_environment;
class as_function;
class canvas;
class movie_definition_sub;
class root;

// A movie clip at run time: the root movie of a played movie, and every
// clip a timeline places or a script makes. It plays a timeline (a sprite
// definition, or the movie definition for root and loaded movies) into its
// display list, runs the action lists the frames queue in its own script
// environment and answers the MovieClip members.
class sprite_instance : public character {
public:
    // Runs one action buffer in an environment. The ActionScript 1/2
    // interpreter installs it; without it queued actions do nothing.
    using action_runner = void (*)(const action_buffer& buffer, as_environment* env);
    static void set_action_runner(action_runner runner);

    // The end callback: called once when the timeline reaches its end while
    // it is armed.
    using end_callback = std::function<void()>;

    sprite_instance(player* p, movie_definition_sub* definition, root* r, character* parent, int id);
    ~sprite_instance() override;

    // Script object.
    bool is(int type_id) const override;
    const char* typeof_name() const override;
    bool get_member(const swf_string& name, as_value* val) override;
    bool set_member(const swf_string& name, const as_value& val) override;
    bool on_event(const event_id& id) override;
    void enumerate(as_value_stack* stack) override;
    void clear_refs(object_set* visited, as_object* forget) override;
    void mark_display_reachable() override;
    void dump(swf_string& indent) override;
    using as_object::dump;
    root* get_root() override;
    as_environment* get_environment() override;
    using character::advance;

    // Display object.
    bool topmost_mouse_target(float x, float y, character** hit) override;
    void mouse_state(int* x, int* y, int* buttons) override;
    character* child_at(int index) override;
    gameswf::movie_definition* movie_definition() override;
    character_def* find_exported(const swf_string& name) override;
    const char* call_method_list(const char* method_name, const char* format, va_list args) override;
    const char* call_method_values(const char* method_name, const as_value* args, int count) override;
    void set_play_state(int state) override;
    int play_state() override;
    bool goto_label(const swf_string& label) override;
    execute_tag* find_placement_before(int frame, int depth, int id) override;
    void clear_display_list() override;
    void remove_child(character* child) override;
    character* replace_with_definition(character_def* definition) override;
    character* replace_with_movie(gameswf::movie_definition* movie) override;
    character* add_display_object(int id, const swf_string& name, const clip_event_list& event_handlers, int depth,
                                  bool replace_if_taken, const cxform& cx, const matrix& m, float ratio,
                                  uint16_t clip_depth, uint8_t blend_mode) override;
    void move_display_object(int depth, bool use_cxform, const cxform& cx, bool use_matrix, const matrix& m,
                             float ratio, uint16_t clip_depth, uint8_t blend_mode) override;
    void replace_display_object(int id, const swf_string& name, int depth, bool use_cxform, const cxform& cx,
                                bool use_matrix, const matrix& m, float ratio, uint16_t clip_depth,
                                uint8_t blend_mode) override;
    void replace_display_object_with(character* ch, const swf_string& name, int depth, bool use_cxform,
                                     const cxform& cx, bool use_matrix, const matrix& m, float ratio,
                                     uint16_t clip_depth, uint8_t blend_mode) override;
    void remove_display_object(int depth, int id) override;
    void run_frame_tags(int frame, bool state_only) override;
    void add_action_buffer(action_buffer* buffer) override;
    void run_action_list(const std::vector<action_buffer*>& list) override;
    character* clone_display_object(const swf_string& name, int depth) override;
    void remove_child_named(const swf_string& name) override;
    void stop_drag() override;
    void call_frame(const as_value& frame) override;
    void set_background_color(const rgba& color) override;
    float background_alpha() override;
    void set_variable(const char* path, const char* value) override;
    void set_variable_wide(const char* path, const uint16_t* value) override;
    const char* get_variable(const char* path) override;
    void attach_display_callback(const char* path, display_callback callback, void* user_data) override;
    void display() override;
    void bounds(rect* r) override;
    character_def* definition() override;
    character* root_movie() override;
    int current_frame() override;
    int frame_count() override;
    int loaded_frame_count() override;
    void advance(bool loop, float delta_time) override;
    void goto_frame(int frame) override;
    bool has_key_press_action() override;
    bool enabled() override;
    // Point test at stage pixels: the bounding box, and with the shape flag
    // the renderer's one-pixel stencil test.
    virtual bool hit_test(bool shape_flag, float x, float y);

    // Runs and empties the action list, then the pending frame script.
    void do_actions();
    // Whether a mouse handler (or onKeyPress) makes the clip take the mouse.
    bool can_handle_mouse_event();

    // The drawing canvas of the drawing methods, made on first use; none
    // when the kept object does not show a canvas.
    canvas* get_canvas();
    // Removes the drawing canvas from the display list and drops it.
    void clear_canvas();

    // Frame scripts (addFrameScript); none removes the frame's script.
    void set_frame_script(int frame, as_function* func);
    void set_mask(sprite_instance* mask);
    sprite_instance* get_mask() const;

    display_list& get_display_list() { return m_display_list; }
    movie_definition_sub* get_definition() const { return m_def.get(); }

    // Host settings and state.
    bool hold_last_frame = false;
    bool end_callback_armed = false;
    end_callback on_end;
    bool reached_end() const { return m_reached_end; }
    bool advanced_once() const { return m_advanced_once; }
    bool is_enabled_flag() const { return m_enabled; }

private:
    void apply_registered_class();
    // Runs one buffer in this clip's environment.
    void run_buffer(const action_buffer* buffer);
    void call_and_collect(as_value* result, const swf_string& method_name, int pushed);

    smart_ptr<movie_definition_sub> m_def;
    weak_ptr<root> m_root;
    display_list m_display_list;
    std::vector<action_buffer*> m_action_list;
    std::vector<action_buffer*> m_goto_action_list;
    int m_play_state = 0;
    int m_current_frame = 0;
    std::vector<bool> m_init_actions_done;
    std::unique_ptr<as_environment> m_env;
    bool m_enabled = true;
    bool m_advanced_once = false;
    bool m_reached_end = false;
    smart_ptr<character> m_canvas;
    std::unique_ptr<std::map<int, smart_ptr<as_function>>> m_frame_scripts;
    smart_ptr<as_function> m_pending_frame_script;
    weak_ptr<sprite_instance> m_mask;
    // The children of one advance, kept between frames so the walk makes
    // no allocation in steady state.
    std::vector<smart_ptr<character>> m_advance_snapshot;
    bool m_advancing_children = false;
    // The depths frame 0 places, collected when the timeline wraps.
    std::vector<int> m_wrap_depths;
    // Set while the clip draws: a mask chain that leads back here stops.
    bool m_displaying = false;
    swf_string m_call_result;
    swf_string m_variable_result;
};

// Installs the makers of clips and roots into the definitions and the key
// listener hooks into display lists.
void install_clip_makers();

}  // namespace gameswf
