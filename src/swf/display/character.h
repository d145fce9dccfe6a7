#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

#include "swf/script/as_object.h"
#include "swf/script/weak_ptr.h"
#include "swf/swf_string.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

namespace gameswf {

class action_buffer;
class as_value;
class character_def;
class execute_tag;
class movie_definition;
class player;
class rect;
struct clip_event_handler;
struct rgba;

// Base of every object a display list holds (movie clips, buttons, text
// fields, shapes and other generic instances, videos). It is a script
// object: the standard properties ("_x", "_alpha", "_target" ...) are
// computed from the placement below, every other member lives in the
// as_object member table. Each virtual operation has a neutral default, so a
// display-object class overrides only what it does.
class character : public as_object {
public:
    using display_callback = void (*)(void* user_data);
    using clip_event_list = std::vector<clip_event_handler>;

    // The nesting depth of display objects below a movie's root; a clip tree
    // that would go deeper (a sprite that places itself) stops there.
    static constexpr int MAX_NESTING_DEPTH = 64;

    character(player* p, character* parent, int id);
    ~character() override;

    using as_object::advance;

    bool is(int type_id) const override;
    bool get_member(const swf_string& name, as_value* val) override;
    bool set_member(const swf_string& name, const as_value& val) override;

    // Placement.
    int get_id() const { return m_id; }
    // The containing object; none when there is none or it has gone (a gone
    // parent's reference is dropped).
    character* get_parent() const { return m_parent.get(); }
    void set_parent(character* parent) { m_parent = parent; }
    const swf_string& get_name() const { return m_name; }
    void set_name(const swf_string& name) { m_name = name; }
    int get_depth() const { return m_depth; }
    void set_depth(int depth) { m_depth = depth; }
    const cxform& get_cxform() const { return m_cxform; }
    void set_cxform(const cxform& cx) { m_cxform = cx; }
    const matrix& get_matrix() const { return m_matrix; }
    void set_matrix(const matrix& m) { m_matrix = m; }
    float get_ratio() const { return m_ratio; }
    void set_ratio(float ratio) { m_ratio = ratio; }
    uint16_t get_clip_depth() const { return m_clip_depth; }
    void set_clip_depth(uint16_t clip_depth) { m_clip_depth = clip_depth; }
    uint8_t get_blend_mode() const { return m_blend_mode; }
    void set_blend_mode(uint8_t blend_mode) { m_blend_mode = blend_mode; }

    // The own matrix preceded by every live ancestor's (parent * own).
    matrix world_matrix() const;
    // How many live ancestors stand above this object.
    int nesting_depth() const;

    // The operations of every display object, in this order.
    // Hit test at a point in the parent's twips; writes the hit object.
    virtual bool topmost_mouse_target(float x, float y, character** hit);
    // Pointer position in pixels and button state.
    virtual void mouse_state(int* x, int* y, int* buttons);
    virtual bool tracks_as_menu();
    virtual float pixel_scale();
    virtual character* child_at(int index);
    virtual gameswf::movie_definition* movie_definition();
    virtual character_def* find_exported(const swf_string& name);
    // Host calls into scripts; the argument format lists one letter per
    // argument. The answer is a text owned by the object, or none.
    virtual const char* call_method(const char* method_name, const char* format, ...);
    virtual const char* call_method_list(const char* method_name, const char* format, va_list args);
    virtual const char* call_method_values(const char* method_name, const as_value* args, int count);
    // 0 playing, 1 stopped.
    virtual void set_play_state(int state);
    virtual int play_state();
    virtual bool goto_label(const swf_string& label);
    virtual execute_tag* find_placement_before(int frame, int depth, int id);
    virtual void clear_display_list();
    virtual void remove_child(character* child);
    virtual character* replace_with_definition(character_def* definition);
    virtual character* replace_with_movie(gameswf::movie_definition* movie);
    virtual character* add_display_object(int id, const swf_string& name, const clip_event_list& event_handlers,
                                          int depth, bool replace_if_taken, const cxform& cx, const matrix& m,
                                          float ratio, uint16_t clip_depth, uint8_t blend_mode);
    virtual void move_display_object(int depth, bool use_cxform, const cxform& cx, bool use_matrix,
                                     const matrix& m, float ratio, uint16_t clip_depth, uint8_t blend_mode);
    virtual void replace_display_object(int id, const swf_string& name, int depth, bool use_cxform,
                                        const cxform& cx, bool use_matrix, const matrix& m, float ratio,
                                        uint16_t clip_depth, uint8_t blend_mode);
    virtual void replace_display_object_with(character* ch, const swf_string& name, int depth, bool use_cxform,
                                             const cxform& cx, bool use_matrix, const matrix& m, float ratio,
                                             uint16_t clip_depth, uint8_t blend_mode);
    virtual void remove_display_object(int depth, int id);
    virtual void run_frame_tags(int frame, bool state_only);
    virtual void add_action_buffer(action_buffer* buffer);
    virtual void run_action_list(const std::vector<action_buffer*>& list);
    virtual character* clone_display_object(const swf_string& name, int depth);
    virtual void remove_child_named(const swf_string& name);
    virtual void stop_drag();
    virtual void call_frame(const as_value& frame);
    virtual void set_background_color(const rgba& color);
    virtual float background_alpha();
    virtual void set_variable(const char* path, const char* value);
    virtual void set_variable_wide(const char* path, const uint16_t* value);
    virtual const char* get_variable(const char* path);
    virtual void attach_display_callback(const char* path, display_callback callback, void* user_data);
    // The parent's world colour transform followed by the own one.
    virtual cxform world_cxform();
    virtual void display();
    // Twips, from bounds; 0 for an empty or unusable extent.
    virtual float height();
    virtual float width();
    // The definition's local bounds through the own matrix; a definition
    // without bounds leaves the rectangle as passed.
    virtual void bounds(rect* r);
    virtual character_def* definition();
    // The top movie clip of this object's tree.
    virtual character* root_movie();
    virtual int current_frame();
    virtual int frame_count();
    virtual int loaded_frame_count();
    virtual bool frame_flag();
    virtual void advance(bool loop, float delta_time);
    virtual void goto_frame(int frame);
    virtual bool accepts_timeline_moves();
    virtual void set_visible(bool visible);
    virtual bool visible();
    virtual void set_display_callback(display_callback callback, void* user_data);
    virtual void run_display_callback();
    virtual bool has_key_press_action();
    virtual bool wants_hand_cursor();
    virtual bool enabled();

protected:
    // "_target": "/" without a parent, else the parent's path and the name
    // ("noname" for an empty one).
    swf_string target_path();

private:
    bool get_standard_member(int id, as_value* val);
    bool set_standard_member(int id, const as_value& val);
    // Rebuilds the matrix from x scale (signed), y scale and rotation,
    // keeping the translation.
    void set_matrix_parts(float x_scale, float y_scale, float rotation);

    int m_id;
    weak_ptr<character> m_parent;
    swf_string m_name;
    int m_depth = 0;
    cxform m_cxform;
    matrix m_matrix;
    float m_ratio = 0;
    uint16_t m_clip_depth = 0;
    uint8_t m_blend_mode = 0;
    bool m_visible = true;
    display_callback m_display_callback = nullptr;
    void* m_display_callback_user_data = nullptr;
};

// The parts of a matrix the standard properties show: x scale (negative for
// a mirrored matrix), y scale and rotation in radians.
void decompose_matrix(const matrix& m, float* x_scale, float* y_scale, float* rotation);

}  // namespace gameswf
