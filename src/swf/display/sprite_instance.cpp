#include "swf/display/sprite_instance.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstdio>
#include <string>

#include "swf/avm1/action_buffer.h"
#include "swf/avm1/with_stack_entry.h"
#include "swf/character_def.h"
#include "swf/classes/listener.h"
#include "swf/display/clip_event_handler.h"
#include "swf/display/event_id.h"
#include "swf/display/execute_tag.h"
#include "swf/display/sprite_definition.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler.h"
#include "swf/rgba.h"
#include "swf/root.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_function.h"
#include "swf/script/as_value.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"
#include "swf/script/standard_member.h"
#include "swf/shape/canvas.h"
#include "swf/swf_utf8.h"
#include "swf/text/rect.h"

namespace gameswf {

namespace {

std::atomic<sprite_instance::action_runner> s_sprite_action_runner{nullptr};

// Depth of the drawing canvas: above every child and never below this.
constexpr int kSpriteCanvasMinDepth = 16384;

// The names whose handler makes a clip take the mouse, in lookup order.
const char* const kSpriteMouseHandlerNames[] = {"onKeyPress", "onPress",          "onRelease",  "onDragOver",
                                                "onDragOut",  "onReleaseOutside", "onRollout",  "onRollover"};

// Sets the environment's target to the clip while its code runs and puts
// the previous target back afterwards. The environment does not keep the
// clip between runs: a counted self reference would keep every clip alive.
class sprite_target_scope {
public:
    sprite_target_scope(as_environment* env, as_object* clip) : m_env(env), m_previous(env->get_target())
    {
        m_env->set_target(clip);
    }
    ~sprite_target_scope() { m_env->set_target(m_previous.get()); }
    sprite_target_scope(const sprite_target_scope&) = delete;
    sprite_target_scope& operator=(const sprite_target_scope&) = delete;

private:
    as_environment* m_env;
    smart_ptr<as_object> m_previous;
};

std::string spriteMovieName(movie_definition_sub* def)
{
    return def != nullptr ? std::string(def->url().c_str()) : std::string();
}

// A 16-bit wide, zero-terminated text as UTF-8 (surrogate pairs joined).
swf_string spriteWideToUtf8(const uint16_t* text)
{
    std::string out;
    if (text == nullptr) {
        return swf_string();
    }
    for (size_t i = 0; text[i] != 0; ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        char buffer[8];
        int length = 0;
        encode_utf8(buffer, &length, c);
        out.append(buffer, size_t(length));
    }
    return swf_string(out.c_str());
}

character* spriteMakeInstance(sprite_definition* definition, character* parent, int id)
{
    if (definition == nullptr) {
        return nullptr;
    }
    root* r = parent != nullptr ? parent->get_root() : nullptr;
    return new sprite_instance(definition->get_player(), definition, r, parent, id);
}

}  // namespace

void sprite_instance::set_action_runner(action_runner runner)
{
    s_sprite_action_runner.store(runner);
}

sprite_instance::sprite_instance(player* p, movie_definition_sub* definition, root* r, character* parent, int id)
    : character(p, parent, id), m_def(definition), m_root(r), m_env(new as_environment(p))
{
    const int frames = m_def ? m_def->total_frames() : 0;
    m_init_actions_done.assign(size_t(std::max(frames, 0)), false);
    if (p != nullptr) {
        p->register_alive(this);
    }
}

sprite_instance::~sprite_instance()
{
    m_frame_scripts.reset();
    m_mask = nullptr;
    m_pending_frame_script = nullptr;
    m_canvas = nullptr;
    on_end = nullptr;
    m_env.reset();
}

bool sprite_instance::is(int type_id) const
{
    return type_id == AS_OBJECT || type_id == AS_CHARACTER || type_id == AS_SPRITE;
}

const char* sprite_instance::typeof_name() const
{
    return "movieclip";
}

root* sprite_instance::get_root()
{
    return m_root.get();
}

as_environment* sprite_instance::get_environment()
{
    return m_env.get();
}

// Timeline.

void sprite_instance::apply_registered_class()
{
    if (!m_def) {
        return;
    }
    as_function* ctor = m_def->class_constructor.get();
    if (ctor == nullptr) {
        ctor = m_def->find_class_constructor(this);
    }
    if (ctor == nullptr) {
        return;
    }
    smart_ptr<as_function> keep(ctor);
    create_proto(as_value(static_cast<as_object*>(ctor)));
    on_event(event_id(event_id::CONSTRUCT));
    sprite_target_scope scope(m_env.get(), this);
    const int height = m_env->height();
    as_value result;
    as_value::call_function(&result, ctor, m_env.get(), as_value(static_cast<as_object*>(this)), 0,
                            m_env->get_top_index());
    m_env->set_height(height);
}

void sprite_instance::advance(bool loop, float delta_time)
{
    smart_ptr<sprite_instance> keep(this);
    const int frames = frame_count();

    if (!m_advanced_once) {
        apply_registered_class();
        // The root movie receives its load event from its root, after the
        // flash variables are set; every other clip here.
        root* r = m_root.get();
        const bool is_root_movie = get_parent() == nullptr && r != nullptr && r->get_root_movie() == this;
        if (!is_root_movie) {
            on_event(event_id(event_id::LOAD));
        }
    }

    if (!m_goto_action_list.empty()) {
        std::vector<action_buffer*> list;
        list.swap(m_goto_action_list);
        run_action_list(list);
    }

    if (m_play_state == 1) {
        m_current_frame = 0;
    } else if (m_play_state == 0 && m_advanced_once) {
        const int previous = m_current_frame;
        m_current_frame = previous + 1;
        if (m_current_frame >= frames) {
            if (loop) {
                m_current_frame = hold_last_frame ? previous : 0;
            } else {
                m_reached_end = true;
                m_current_frame = previous;
            }
            if (end_callback_armed && on_end) {
                end_callback_armed = false;
                end_callback callback = on_end;
                callback();
            }
        }
        if (m_current_frame != previous) {
            if (m_current_frame == 0 && frames >= 2) {
                const movie_definition::frame_tags* tags = m_def->tags_of_frame(0);
                if (tags == nullptr || tags->empty()) {
                    m_display_list.clear();
                } else {
                    m_wrap_depths.clear();
                    for (execute_tag* tag : *tags) {
                        m_wrap_depths.push_back(int(tag->placement_key() >> 16));
                    }
                    m_display_list.clear_except(m_wrap_depths);
                }
            }
            run_frame_tags(m_current_frame, false);
        }
    }

    if (m_advanced_once) {
        on_event(event_id(event_id::ENTER_FRAME));
    }
    do_actions();

    // The walk over a snapshot: children added or removed by the walk do not
    // change it. A clip advanced again from inside the walk takes its own.
    if (!m_advancing_children) {
        m_advancing_children = true;
        m_display_list.snapshot(&m_advance_snapshot);
        for (size_t i = 0; i < m_advance_snapshot.size(); ++i) {
            m_advance_snapshot[i]->advance(loop, delta_time);
        }
        m_advance_snapshot.clear();
        m_advancing_children = false;
    } else {
        std::vector<smart_ptr<character>> children;
        m_display_list.snapshot(&children);
        for (const smart_ptr<character>& child : children) {
            child->advance(loop, delta_time);
        }
    }

    m_advanced_once = true;
    mark_reachable();
    if (player* p = get_player()) {
        p->register_alive(this);
    }
}

void sprite_instance::run_frame_tags(int frame, bool state_only)
{
    if (!m_def || frame < 0) {
        return;
    }
    smart_ptr<sprite_instance> keep(this);
    if (m_def->loads_on_thread() && !m_def->wait_for_frame(frame)) {
        // Loading ended short of the frame: it has no tags to run.
        return;
    }
    if (size_t(frame) < m_init_actions_done.size() && !m_init_actions_done[size_t(frame)]) {
        const movie_definition::frame_tags* init = m_def->init_actions_of_frame(frame);
        if (init != nullptr && !init->empty()) {
            m_init_actions_done[size_t(frame)] = true;
            for (size_t i = 0; i < init->size(); ++i) {
                (*init)[i]->run(this);
            }
        }
    }
    const movie_definition::frame_tags* tags = m_def->tags_of_frame(frame);
    if (tags != nullptr) {
        for (size_t i = 0; i < tags->size(); ++i) {
            execute_tag* tag = (*tags)[i];
            if (state_only) {
                tag->run_state(this);
            } else {
                tag->run(this);
            }
        }
    }
    m_pending_frame_script = nullptr;
    if (m_frame_scripts) {
        auto it = m_frame_scripts->find(frame);
        if (it != m_frame_scripts->end()) {
            m_pending_frame_script = it->second;
        }
    }
}

void sprite_instance::run_buffer(const action_buffer* buffer)
{
    action_runner runner = s_sprite_action_runner.load();
    if (buffer == nullptr || runner == nullptr) {
        return;
    }
    sprite_target_scope scope(m_env.get(), this);
    runner(*buffer, m_env.get());
}

void sprite_instance::add_action_buffer(action_buffer* buffer)
{
    if (buffer != nullptr) {
        m_action_list.push_back(buffer);
    }
}

void sprite_instance::run_action_list(const std::vector<action_buffer*>& list)
{
    smart_ptr<sprite_instance> keep(this);
    for (size_t i = 0; i < list.size(); ++i) {
        run_buffer(list[i]);
    }
}

void sprite_instance::do_actions()
{
    smart_ptr<sprite_instance> keep(this);
    // The list as it stands at each step: a script may refill it.
    for (size_t i = 0; i < m_action_list.size(); ++i) {
        run_buffer(m_action_list[i]);
    }
    m_action_list.clear();
    if (m_pending_frame_script) {
        smart_ptr<as_function> script = m_pending_frame_script;
        m_pending_frame_script = nullptr;
        sprite_target_scope scope(m_env.get(), this);
        const int height = m_env->height();
        as_value result;
        as_value::call_function(&result, script.get(), m_env.get(), as_value(static_cast<as_object*>(this)), 0,
                                m_env->get_top_index());
        m_env->set_height(height);
    }
}

void sprite_instance::goto_frame(int target)
{
    smart_ptr<sprite_instance> keep(this);
    m_reached_end = false;
    m_play_state = 1;
    if (target < 0 || target >= frame_count() || target == m_current_frame) {
        return;
    }
    if (target < m_current_frame) {
        for (int f = m_current_frame; f > target; --f) {
            const movie_definition::frame_tags* tags = m_def->tags_of_frame(f);
            if (tags == nullptr) {
                continue;
            }
            for (size_t i = 0; i < tags->size(); ++i) {
                (*tags)[i]->undo(this, f);
            }
        }
    } else {
        for (int f = m_current_frame + 1; f < target; ++f) {
            run_frame_tags(f, true);
        }
    }
    m_action_list.clear();
    run_frame_tags(target, false);
    m_current_frame = target;
    m_goto_action_list = m_action_list;
}

bool sprite_instance::goto_label(const swf_string& label)
{
    int frame = 0;
    if (!m_def || !m_def->lookup_frame_label(label, &frame)) {
        return false;
    }
    goto_frame(frame);
    return true;
}

void sprite_instance::call_frame(const as_value& frame_spec)
{
    if (!m_def) {
        return;
    }
    double number = 0;
    if (frame_spec.is_string()) {
        int labelled = 0;
        if (m_def->lookup_frame_label(frame_spec.to_string(), &labelled)) {
            number = labelled;
        } else {
            number = frame_spec.to_number();
        }
    } else {
        number = frame_spec.to_number() - 1;
    }
    if (!(number >= 0) || number >= double(frame_count())) {
        return;
    }
    const int frame = int(number);
    const movie_definition::frame_tags* tags = m_def->tags_of_frame(frame);
    if (tags == nullptr) {
        return;
    }
    smart_ptr<sprite_instance> keep(this);
    const size_t mark = m_action_list.size();
    for (size_t i = 0; i < tags->size(); ++i) {
        if ((*tags)[i]->is_action()) {
            (*tags)[i]->run(this);
        }
    }
    while (m_action_list.size() > mark) {
        action_buffer* buffer = m_action_list[mark];
        run_buffer(buffer);
        if (m_action_list.size() > mark) {
            m_action_list.erase(m_action_list.begin() + std::ptrdiff_t(mark));
        }
    }
}

execute_tag* sprite_instance::find_placement_before(int frame, int depth, int id)
{
    if (!m_def) {
        return nullptr;
    }
    const uint32_t key = (uint32_t(depth) << 16) | uint32_t(uint16_t(id));
    for (int f = std::min(frame, frame_count()) - 1; f >= 0; --f) {
        const movie_definition::frame_tags* tags = m_def->tags_of_frame(f);
        if (tags == nullptr) {
            continue;
        }
        for (size_t i = tags->size(); i > 0; --i) {
            if ((*tags)[i - 1]->placement_key() == key) {
                return (*tags)[i - 1];
            }
        }
    }
    return nullptr;
}

void sprite_instance::set_play_state(int state)
{
    m_play_state = state;
}

int sprite_instance::play_state()
{
    return m_play_state;
}

int sprite_instance::current_frame()
{
    return m_current_frame;
}

int sprite_instance::frame_count()
{
    return m_def ? m_def->total_frames() : 0;
}

int sprite_instance::loaded_frame_count()
{
    return m_def ? m_def->loaded_frame_count() : 0;
}

void sprite_instance::set_frame_script(int frame, as_function* func)
{
    if (func == nullptr) {
        if (m_frame_scripts) {
            m_frame_scripts->erase(frame);
        }
        return;
    }
    if (!m_frame_scripts) {
        m_frame_scripts.reset(new std::map<int, smart_ptr<as_function>>);
    }
    (*m_frame_scripts)[frame] = func;
}

void sprite_instance::set_mask(sprite_instance* mask)
{
    m_mask = mask;
}

sprite_instance* sprite_instance::get_mask() const
{
    return m_mask.get();
}

// Display list.

character* sprite_instance::child_at(int index)
{
    return m_display_list.get_character(index);
}

character* sprite_instance::add_display_object(int id, const swf_string& name, const clip_event_list& event_handlers,
                                               int depth, bool replace_if_taken, const cxform& cx, const matrix& m,
                                               float ratio, uint16_t clip_depth, uint8_t blend_mode)
{
    character_def* def = m_def ? m_def->lookup_character(id) : nullptr;
    if (def == nullptr) {
        return nullptr;
    }
    const int index = m_display_list.find_display_index(depth);
    character* existing = m_display_list.get_character(index);
    if (existing != nullptr && existing->get_depth() == depth && existing->get_id() == id &&
        existing->get_name() == name) {
        move_display_object(depth, true, cx, true, m, ratio, clip_depth, blend_mode);
        return existing;
    }
    smart_ptr<character> ch(def->create_instance(this, id));
    if (!ch) {
        return nullptr;
    }
    ch->set_name(name);
    for (const clip_event_handler& handler : event_handlers) {
        ch->set_member(get_event_name(handler.m_event.m_id), handler.m_method);
    }
    if (!m_display_list.add_display_object(ch.get(), depth, replace_if_taken, cx, m, ratio, clip_depth,
                                           blend_mode)) {
        return nullptr;
    }
    return ch.get();
}

void sprite_instance::move_display_object(int depth, bool use_cxform, const cxform& cx, bool use_matrix,
                                          const matrix& m, float ratio, uint16_t, uint8_t blend_mode)
{
    m_display_list.move_display_object(depth, use_cxform, cx, use_matrix, m, ratio, blend_mode);
}

void sprite_instance::replace_display_object(int id, const swf_string& name, int depth, bool use_cxform,
                                             const cxform& cx, bool use_matrix, const matrix& m, float ratio,
                                             uint16_t clip_depth, uint8_t blend_mode)
{
    character_def* def = m_def ? m_def->lookup_character(id) : nullptr;
    if (def == nullptr) {
        return;
    }
    smart_ptr<character> ch(def->create_instance(this, id));
    if (!ch) {
        return;
    }
    replace_display_object_with(ch.get(), name, depth, use_cxform, cx, use_matrix, m, ratio, clip_depth,
                                blend_mode);
}

void sprite_instance::replace_display_object_with(character* ch, const swf_string& name, int depth,
                                                  bool use_cxform, const cxform& cx, bool use_matrix,
                                                  const matrix& m, float ratio, uint16_t clip_depth,
                                                  uint8_t blend_mode)
{
    if (ch == nullptr) {
        return;
    }
    smart_ptr<character> keep(ch);
    if (!name.empty()) {
        ch->set_name(name);
    }
    m_display_list.replace_display_object(ch, depth, use_cxform, cx, use_matrix, m, ratio, clip_depth, blend_mode);
}

void sprite_instance::remove_display_object(int depth, int id)
{
    m_display_list.remove_display_object(depth, id);
}

void sprite_instance::remove_child(character* child)
{
    m_display_list.remove_character(child);
}

void sprite_instance::remove_child_named(const swf_string& name)
{
    character* ch = m_display_list.find_character_by_name(name);
    if (ch != nullptr) {
        m_display_list.remove_character(ch);
    }
}

void sprite_instance::clear_display_list()
{
    m_display_list.clear();
}

character* sprite_instance::clone_display_object(const swf_string& name, int depth)
{
    character* parent = get_parent();
    if (parent == nullptr || !parent->is(AS_SPRITE)) {
        return nullptr;
    }
    sprite_instance* parent_clip = static_cast<sprite_instance*>(parent);
    smart_ptr<sprite_instance> copy(
        new sprite_instance(get_player(), m_def.get(), m_root.get(), parent, get_id() == -1 ? -1 : 0));
    copy->set_name(name);
    if (m_canvas) {
        character_def* source_def = m_canvas->definition();
        canvas* target = copy->get_canvas();
        if (source_def != nullptr && source_def->is_instance_of(character_def::CANVAS) && target != nullptr) {
            const canvas* source = static_cast<const canvas*>(source_def);
            target->fill_styles = source->fill_styles;
            target->line_styles = source->line_styles;
            target->paths = source->paths;
            target->bounds = source->bounds;
            target->edge_bounds = source->edge_bounds;
            target->uses_non_scaling_strokes = source->uses_non_scaling_strokes;
            target->uses_scaling_strokes = source->uses_scaling_strokes;
            target->pen_x = source->pen_x;
            target->pen_y = source->pen_y;
            target->current_fill = source->current_fill;
            target->current_line = source->current_line;
            target->current_path = source->current_path;
            target->clear_mesh_cache();
        }
    }
    if (!parent_clip->m_display_list.add_display_object(copy.get(), depth, true, get_cxform(), get_matrix(),
                                                        get_ratio(), get_clip_depth(), get_blend_mode())) {
        return nullptr;
    }
    copy_to(copy.get());
    return copy.get();
}

character* sprite_instance::replace_with_definition(character_def* def)
{
    character* parent = get_parent();
    if (parent == nullptr || def == nullptr) {
        return nullptr;
    }
    smart_ptr<sprite_instance> keep(this);
    smart_ptr<character> ch(def->create_instance(parent, 0));
    if (!ch) {
        return nullptr;
    }
    ch->set_parent(parent);
    parent->replace_display_object_with(ch.get(), get_name(), get_depth(), false, get_cxform(), false, get_matrix(),
                                        get_ratio(), get_clip_depth(), get_blend_mode());
    return ch.get();
}

character* sprite_instance::replace_with_movie(gameswf::movie_definition* movie)
{
    if (movie == nullptr || !movie->is_instance_of(character_def::MOVIE_DEFINITION_BASE)) {
        return nullptr;
    }
    movie_definition_sub* sub = static_cast<movie_definition_sub*>(movie);
    character* parent = get_parent();
    if (parent != nullptr) {
        smart_ptr<sprite_instance> keep(this);
        smart_ptr<sprite_instance> clip(new sprite_instance(get_player(), sub, m_root.get(), parent, -1));
        parent->replace_display_object_with(clip.get(), get_name(), get_depth(), false, get_cxform(), false,
                                            get_matrix(), get_ratio(), get_clip_depth(), get_blend_mode());
        return clip.get();
    }
    if (!movie->is_instance_of(character_def::MOVIE_DEFINITION)) {
        return nullptr;
    }
    root* old_root = m_root.get();
    smart_ptr<root> fresh(static_cast<movie_def_impl*>(movie)->make_root());
    if (!fresh) {
        return nullptr;
    }
    if (player* p = get_player()) {
        p->set_active_root(fresh.get());
    }
    if (old_root != nullptr) {
        // The host holds the old root; the new one lives as long as it.
        old_root->keep_replacement(fresh.get());
    }
    return fresh->get_root_movie();
}

// Drawing and bounds.

void sprite_instance::display()
{
    if (!visible() || m_displaying) {
        return;
    }
    smart_ptr<sprite_instance> keep(this);
    m_displaying = true;
    if (!m_advanced_once) {
        advance(true, 1.0f);
    }
    sprite_instance* mask = m_mask.get();
    if (mask == nullptr) {
        m_mask = nullptr;
    }
    if (mask != nullptr && mask != this) {
        smart_ptr<sprite_instance> keep_mask(mask);
        if (s_render_handler != nullptr) {
            s_render_handler->begin_mask();
        }
        mask->set_visible(true);
        mask->display();
        mask->set_visible(false);
        if (s_render_handler != nullptr) {
            s_render_handler->end_mask();
        }
        m_display_list.display();
        if (s_render_handler != nullptr) {
            s_render_handler->clear_masks();
        }
    } else {
        m_display_list.display();
    }
    m_displaying = false;
    run_display_callback();
}

void sprite_instance::bounds(rect* r)
{
    if (r == nullptr || m_display_list.empty()) {
        return;
    }
    rect total(FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX);
    for (int i = 0; i < m_display_list.size(); ++i) {
        character* ch = m_display_list.get_character(i);
        rect child(FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX);
        ch->bounds(&child);
        if (!(child.m_x_min <= child.m_x_max) || !(child.m_y_min <= child.m_y_max)) {
            // The child has no extent of its own.
            continue;
        }
        rect moved;
        moved.enclose_transformed_rect(get_matrix(), child);
        total.expand_to_point(moved.m_x_min, moved.m_y_min);
        total.expand_to_point(moved.m_x_max, moved.m_y_max);
    }
    *r = total;
}

character_def* sprite_instance::definition()
{
    return m_def.get();
}

gameswf::movie_definition* sprite_instance::movie_definition()
{
    return m_def.get();
}

character* sprite_instance::root_movie()
{
    if (root* r = m_root.get()) {
        if (character* movie = r->get_root_movie()) {
            return movie;
        }
    }
    character* parent = get_parent();
    return parent != nullptr ? parent->root_movie() : this;
}

void sprite_instance::mouse_state(int* x, int* y, int* buttons)
{
    if (root* r = m_root.get()) {
        r->mouse_state(x, y, buttons);
        return;
    }
    character::mouse_state(x, y, buttons);
}

void sprite_instance::stop_drag()
{
    if (root* r = m_root.get()) {
        r->set_drag_state(root::drag_state());
    }
}

void sprite_instance::set_background_color(const rgba& color)
{
    if (root* r = m_root.get()) {
        r->set_background_color(color);
    }
}

float sprite_instance::background_alpha()
{
    root* r = m_root.get();
    return r != nullptr ? float(r->get_background_color().a) / 255.0f : 1.0f;
}

// Drawing canvas.

canvas* sprite_instance::get_canvas()
{
    if (!m_canvas) {
        player* p = get_player();
        smart_ptr<canvas> drawing(new canvas(p != nullptr ? weak_ptr<player>(p) : weak_ptr<player>()));
        smart_ptr<character> shown(drawing->create_instance(this, -1));
        if (!shown) {
            return nullptr;
        }
        int depth = kSpriteCanvasMinDepth;
        if (!m_display_list.empty()) {
            const int top = m_display_list.get_character(m_display_list.size() - 1)->get_depth();
            if (top < INT32_MAX) {
                depth = std::max(depth, top + 1);
            }
        }
        if (!m_display_list.add_display_object(shown.get(), depth, true, get_cxform(), matrix::identity, 0, 0, 0)) {
            return nullptr;
        }
        m_canvas = shown;
    }
    character_def* def = m_canvas->definition();
    return def != nullptr && def->is_instance_of(character_def::CANVAS) ? static_cast<canvas*>(def) : nullptr;
}

void sprite_instance::clear_canvas()
{
    if (m_canvas) {
        smart_ptr<character> shown = m_canvas;
        m_canvas = nullptr;
        remove_child(shown.get());
    }
}

// Members, input and host calls.

bool sprite_instance::get_member(const swf_string& name, as_value* val)
{
    as_value scratch;
    as_value* out = val != nullptr ? val : &scratch;
    if (const as_value* method = find_builtin_method(BUILTIN_SPRITE_METHODS, name)) {
        *out = *method;
        return true;
    }
    switch (find_standard_member(name)) {
    case M_CURRENTFRAME:
        if (m_current_frame + 1 < 0) {
            out->set_undefined();
        } else {
            out->set_int(m_current_frame + 1);
        }
        return true;
    case M_TOTALFRAMES:
        out->set_int(frame_count());
        return true;
    case M_FRAMESLOADED:
        out->set_int(loaded_frame_count());
        return true;
    case M_ENABLED:
        out->set_bool(m_enabled);
        return true;
    default:
        break;
    }
    if (!name.empty()) {
        for (int i = 0; i < m_display_list.size(); ++i) {
            character* ch = m_display_list.get_character(i);
            if (swf_string::equals_nocase(ch->get_name().view(), name.view())) {
                out->set_object(ch);
                return true;
            }
        }
    }
    return character::get_member(name, val);
}

bool sprite_instance::set_member(const swf_string& name, const as_value& val)
{
    const standard_member id = find_standard_member(name);
    if (id == M_ENABLED) {
        // The write runs any watch on "enabled" through the object members and
        // takes what it stored; the flag is not kept as an ordinary member.
        const bool had_member = has_own_member(name);
        as_value previous;
        if (had_member) {
            get_own_member(name, &previous);
        }
        set_own_member(name, as_value(m_enabled));
        as_object::set_member(name, val);
        as_value stored;
        m_enabled = get_own_member(name, &stored) ? stored.to_bool() : val.to_bool();
        if (had_member) {
            set_own_member(name, previous);
        } else {
            delete_own_member(name);
        }
        return true;
    }
    if (id == M_MOUSE_MOVE) {
        if (root* r = m_root.get()) {
            if (val.to_function() != nullptr) {
                r->get_mouse_listeners()->add_member(this);
            } else {
                r->get_mouse_listeners()->remove_member(this);
            }
        }
    }
    character::set_member(name, val);
    return true;
}

bool sprite_instance::on_event(const event_id& id)
{
    smart_ptr<sprite_instance> keep(this);
    sprite_target_scope scope(m_env.get(), this);
    return dispatch_event(this, m_env.get(), id);
}

void sprite_instance::enumerate(as_value_stack* stack)
{
    if (stack == nullptr) {
        return;
    }
    as_object::enumerate(stack);
    for (int i = 0; i < m_display_list.size(); ++i) {
        const swf_string& child_name = m_display_list.get_character(i)->get_name();
        if (!child_name.empty()) {
            stack->push(child_name);
        }
    }
}

bool sprite_instance::has_key_press_action()
{
    return get_member(swf_string("onKeyPress"), nullptr);
}

bool sprite_instance::enabled()
{
    if (!m_enabled) {
        return false;
    }
    character* parent = get_parent();
    return parent != nullptr ? parent->enabled() : true;
}

bool sprite_instance::can_handle_mouse_event()
{
    if (!enabled()) {
        return false;
    }
    for (const char* handler : kSpriteMouseHandlerNames) {
        if (get_member(swf_string(handler), nullptr)) {
            return true;
        }
    }
    return false;
}

bool sprite_instance::topmost_mouse_target(float x, float y, character** hit)
{
    if (hit != nullptr) {
        *hit = nullptr;
    }
    if (!visible()) {
        return false;
    }
    matrix inverse;
    make_inverse(&inverse, get_matrix());
    float lx = 0;
    float ly = 0;
    inverse.transform(x, y, &lx, &ly);
    character* entity = nullptr;
    bool any_hit = false;
    for (int i = m_display_list.size() - 1; i >= 0; --i) {
        character* ch = m_display_list.get_character(i);
        if (ch == nullptr || !ch->visible()) {
            continue;
        }
        character* child_entity = nullptr;
        if (ch->topmost_mouse_target(lx, ly, &child_entity)) {
            any_hit = true;
            if (child_entity != nullptr) {
                entity = child_entity;
                break;
            }
        }
    }
    if (!any_hit) {
        return false;
    }
    if (can_handle_mouse_event()) {
        entity = this;
    }
    if (hit != nullptr) {
        *hit = entity;
    }
    return true;
}

bool sprite_instance::hit_test(bool shape_flag, float x, float y)
{
    rect local;
    bounds(&local);
    character* parent = get_parent();
    rect stage;
    stage.enclose_transformed_rect(parent != nullptr ? parent->world_matrix() : matrix::identity, local);
    const float px_min = stage.m_x_min / 20.0f;
    const float px_max = stage.m_x_max / 20.0f;
    const float py_min = stage.m_y_min / 20.0f;
    const float py_max = stage.m_y_max / 20.0f;
    if (!(px_min <= x && x <= px_max && py_min <= y && y <= py_max)) {
        return false;
    }
    if (!shape_flag) {
        return true;
    }
    root* r = m_root.get();
    if (s_render_handler == nullptr || r == nullptr) {
        return false;
    }
    float fx0 = 0;
    float fx1 = 0;
    float fy0 = 0;
    float fy1 = 0;
    r->frame_rect(&fx0, &fx1, &fy0, &fy1);
    int vx = 0;
    int vy = 0;
    int vw = 0;
    int vh = 0;
    r->get_viewport(&vx, &vy, &vw, &vh);
    smart_ptr<sprite_instance> keep(this);
    s_render_handler->begin_frame(0, vx, vy, vw, vh, fx0, fx1, fy0, fy1);
    s_render_handler->begin_mask();
    display();
    const bool answer = s_render_handler != nullptr && s_render_handler->test_stencil(rect(x, x + 1, y, y + 1), 1);
    if (s_render_handler != nullptr) {
        s_render_handler->end_mask();
        s_render_handler->clear_masks();
        s_render_handler->end_frame();
    }
    return answer;
}

void sprite_instance::mark_display_reachable()
{
    mark_reachable();
    if (player* p = get_player()) {
        p->register_alive(this);
    }
    for (int i = 0; i < m_display_list.size(); ++i) {
        m_display_list.get_character(i)->mark_display_reachable();
    }
}

void sprite_instance::clear_refs(object_set* visited, as_object* forget)
{
    if (visited != nullptr && visited->count(this) != 0) {
        return;
    }
    as_object::clear_refs(visited, forget);
    for (int i = 0; i < m_display_list.size(); ++i) {
        m_display_list.get_character(i)->clear_refs(visited, forget);
    }
    if (!m_env) {
        return;
    }
    if (m_env->get_target() == forget) {
        m_env->set_target(static_cast<as_object*>(nullptr));
    }
    auto clean = [visited, forget](as_value& v) {
        as_object* obj = v.is_object() ? v.to_object() : nullptr;
        if (obj == nullptr) {
            return;
        }
        if (obj == forget) {
            v.set_undefined();
        } else {
            obj->clear_refs(visited, forget);
        }
    };
    for (int i = 0; i < m_env->height(); ++i) {
        clean(m_env->bottom(i));
    }
    for (int i = 0; i < as_environment::GLOBAL_REGISTER_COUNT; ++i) {
        clean(m_env->global_register(i));
    }
    for (int i = 0; i < m_env->local_register_count(); ++i) {
        clean(m_env->local_register(i));
    }
}

void sprite_instance::dump(swf_string& indent)
{
    std::printf("%s*** movieclip 0x%p ***\n", indent.c_str(), static_cast<void*>(this));
    as_object::dump(indent);
    std::printf("%s*** displaylist ***\n", indent.c_str());
    for (int i = 0; i < m_display_list.size(); ++i) {
        const swf_string& child_name = m_display_list.get_character(i)->get_name();
        if (child_name.empty()) {
            std::printf("%s<noname>\n", indent.c_str());
        } else {
            std::printf("%s%s\n", indent.c_str(), child_name.c_str());
        }
    }
}

character_def* sprite_instance::find_exported(const swf_string& name)
{
    if (m_def && m_def->is_instance_of(character_def::MOVIE_DEFINITION)) {
        if (character_def* found = m_def->lookup_export(name)) {
            return found;
        }
    }
    character* parent = get_parent();
    return parent != nullptr ? parent->find_exported(name) : nullptr;
}

void sprite_instance::call_and_collect(as_value* result, const swf_string& method_name, int pushed)
{
    as_value method;
    m_env->get_variable(method_name, as_environment::with_stack(), &method);
    if (as_function* func = method.to_function()) {
        smart_ptr<as_function> keep(func);
        as_value::call_function(result, func, m_env.get(), as_value(static_cast<as_object*>(this)), pushed,
                                m_env->get_top_index());
    }
}

const char* sprite_instance::call_method_list(const char* method_name, const char* format, va_list args)
{
    smart_ptr<sprite_instance> keep(this);
    execution_budget::run budget(get_player(), spriteMovieName(m_def.get()));
    sprite_target_scope scope(m_env.get(), this);
    const int base = m_env->height();
    int pushed = 0;
    for (const char* c = format != nullptr ? format : ""; *c != 0; ++c) {
        if (*c != '%') {
            continue;
        }
        if (c[1] == 'd') {
            m_env->push(as_value(double(va_arg(args, int))));
            ++pushed;
            ++c;
        } else if (c[1] == 'f') {
            m_env->push(as_value(va_arg(args, double)));
            ++pushed;
            ++c;
        } else if (c[1] == 's') {
            const char* text = va_arg(args, const char*);
            m_env->push(as_value(text != nullptr ? text : ""));
            ++pushed;
            ++c;
        } else if (c[1] == 'l' && c[2] == 's') {
            const uint16_t* text = va_arg(args, const uint16_t*);
            m_env->push(as_value(spriteWideToUtf8(text)));
            ++pushed;
            c += 2;
        }
    }
    // The first argument on top.
    for (int lo = base, hi = m_env->height() - 1; lo < hi; ++lo, --hi) {
        as_value tmp = m_env->bottom(lo);
        m_env->bottom(lo) = m_env->bottom(hi);
        m_env->bottom(hi) = tmp;
    }
    as_value result;
    call_and_collect(&result, swf_string(method_name != nullptr ? method_name : ""), pushed);
    m_env->set_height(base);
    m_call_result = result.to_string();
    return m_call_result.c_str();
}

const char* sprite_instance::call_method_values(const char* method_name, const as_value* args, int count)
{
    smart_ptr<sprite_instance> keep(this);
    execution_budget::run budget(get_player(), spriteMovieName(m_def.get()));
    sprite_target_scope scope(m_env.get(), this);
    const int base = m_env->height();
    const int pushed = args != nullptr && count > 0 ? count : 0;
    for (int i = pushed - 1; i >= 0; --i) {
        m_env->push(args[i]);
    }
    as_value result;
    call_and_collect(&result, swf_string(method_name != nullptr ? method_name : ""), pushed);
    m_env->set_height(base);
    m_call_result = result.to_string();
    return m_call_result.c_str();
}

void sprite_instance::set_variable(const char* path, const char* value)
{
    if (path == nullptr || value == nullptr) {
        return;
    }
    smart_ptr<sprite_instance> keep(this);
    execution_budget::run budget(get_player(), spriteMovieName(m_def.get()));
    sprite_target_scope scope(m_env.get(), this);
    m_env->set_variable(swf_string(path), as_value(value), as_environment::with_stack());
}

void sprite_instance::set_variable_wide(const char* path, const uint16_t* value)
{
    if (path == nullptr || value == nullptr) {
        return;
    }
    set_variable(path, spriteWideToUtf8(value).c_str());
}

const char* sprite_instance::get_variable(const char* path)
{
    m_variable_result = swf_string();
    if (path == nullptr) {
        return m_variable_result.c_str();
    }
    smart_ptr<sprite_instance> keep(this);
    execution_budget::run budget(get_player(), spriteMovieName(m_def.get()));
    sprite_target_scope scope(m_env.get(), this);
    as_value value;
    m_env->get_variable(swf_string(path), as_environment::with_stack(), &value);
    m_variable_result = value.to_string();
    return m_variable_result.c_str();
}

void sprite_instance::attach_display_callback(const char* path, display_callback callback, void* user_data)
{
    if (path == nullptr) {
        return;
    }
    smart_ptr<sprite_instance> keep(this);
    sprite_target_scope scope(m_env.get(), this);
    as_value value;
    m_env->get_variable(swf_string(path), as_environment::with_stack(), &value);
    as_object* obj = value.to_object();
    if (obj != nullptr && obj->is(AS_CHARACTER)) {
        static_cast<character*>(obj)->set_display_callback(callback, user_data);
    }
}

void install_clip_makers()
{
    sprite_definition::set_instance_maker(&spriteMakeInstance);
    install_root_maker();
}

}  // namespace gameswf
