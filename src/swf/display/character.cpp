#include "swf/display/character.h"

#include <cfloat>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <limits>

#include "swf/character_def.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"
#include "swf/script/standard_member.h"
#include "swf/text/rect.h"

namespace gameswf {

namespace {

constexpr float kCharacterTwipsPerPixel = 20.0f;
constexpr float kCharacterDegreesPerRadian = 57.295776f;
constexpr float kCharacterRadiansPerDegree = 3.1415927f / 180.0f;

float characterFiniteOrZero(double v)
{
    float f = float(v);
    return std::isfinite(f) ? f : 0.0f;
}

// Numeric texts of scripts are read in the C locale whatever the process's
// locale is.
locale_t characterCLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// The number a property setter takes from a script value. Values that are
// not numbers (undefined, null, objects, texts that are not numbers) are
// refused so the property keeps its value.
bool characterScriptNumber(const as_value& val, double* out)
{
    double d = 0;
    switch (val.get_type()) {
    case as_value::NUMBER:
    case as_value::BOOLEAN:
        d = val.to_number();
        break;
    case as_value::STRING: {
        const char* text = val.to_cstr();
        char* end = nullptr;
        d = strtod_l(text, &end, characterCLocale());
        if (end == text || *end != 0) {
            return false;
        }
        break;
    }
    default:
        return false;
    }
    if (std::isnan(d)) {
        return false;
    }
    *out = d;
    return true;
}

// A width or height extent: below the smallest normal float, negative or
// not a number gives 0.
float characterExtent(float v)
{
    return v >= FLT_MIN && std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void decompose_matrix(const matrix& m, float* x_scale, float* y_scale, float* rotation)
{
    const float a = m.m_[0][0];
    const float c = m.m_[0][1];
    const float b = m.m_[1][0];
    const float d = m.m_[1][1];
    const bool flipped = a * d - b * c < 0;
    float xs = characterFiniteOrZero(std::sqrt(double(a) * a + double(b) * b));
    if (x_scale) {
        *x_scale = flipped ? -xs : xs;
    }
    if (y_scale) {
        *y_scale = characterFiniteOrZero(std::sqrt(double(c) * c + double(d) * d));
    }
    if (rotation) {
        *rotation = characterFiniteOrZero(std::atan2(b, flipped ? -a : a));
    }
}

character::character(player* p, character* parent, int id) : as_object(p), m_id(id), m_parent(parent) {}

character::~character() = default;

bool character::is(int type_id) const
{
    return type_id == AS_OBJECT || type_id == AS_CHARACTER;
}

matrix character::world_matrix() const
{
    // Collected iteratively from the top: parent * own at every level.
    std::vector<const character*> chain;
    for (const character* c = this; c != nullptr; c = c->get_parent()) {
        chain.push_back(c);
    }
    matrix m;
    for (size_t i = chain.size(); i > 0; --i) {
        m.concatenate(chain[i - 1]->m_matrix);
    }
    return m;
}

int character::nesting_depth() const
{
    int n = 0;
    for (const character* c = get_parent(); c != nullptr; c = c->get_parent()) {
        ++n;
    }
    return n;
}

swf_string character::target_path()
{
    character* parent = get_parent();
    if (parent == nullptr) {
        return swf_string("/");
    }
    swf_string path;
    as_value parentPath;
    if (parent->get_member(swf_string("_target"), &parentPath)) {
        path = parentPath.to_string();
    }
    if (path != swf_string("/")) {
        path += "/";
    }
    path += m_name.empty() ? swf_string("noname") : m_name;
    return path;
}

bool character::get_member(const swf_string& name, as_value* val)
{
    int id = find_standard_member(name);
    as_value scratch;
    if (id != M_INVALID_MEMBER && get_standard_member(id, val ? val : &scratch)) {
        return true;
    }
    return as_object::get_member(name, val);
}

bool character::set_member(const swf_string& name, const as_value& val)
{
    int id = find_standard_member(name);
    if (id != M_INVALID_MEMBER && set_standard_member(id, val)) {
        return true;
    }
    return as_object::set_member(name, val);
}

bool character::get_standard_member(int id, as_value* val)
{
    switch (id) {
    case M_X:
        val->set_number(m_matrix.m_[0][2] / kCharacterTwipsPerPixel);
        return true;
    case M_Y:
        val->set_number(m_matrix.m_[1][2] / kCharacterTwipsPerPixel);
        return true;
    case M_XSCALE: {
        float xs = 0;
        decompose_matrix(m_matrix, &xs, nullptr, nullptr);
        val->set_number(double(xs) * 100.0);
        return true;
    }
    case M_YSCALE: {
        float ys = 0;
        decompose_matrix(m_matrix, nullptr, &ys, nullptr);
        val->set_number(double(ys) * 100.0);
        return true;
    }
    case M_ALPHA:
        val->set_number(double(m_cxform.m_[3][0]) * 100.0);
        return true;
    case M_VISIBLE:
        val->set_bool(visible());
        return true;
    case M_WIDTH:
        val->set_number(width() / kCharacterTwipsPerPixel);
        return true;
    case M_HEIGHT:
        val->set_number(height() / kCharacterTwipsPerPixel);
        return true;
    case M_ROTATION: {
        float rotation = 0;
        decompose_matrix(m_matrix, nullptr, nullptr, &rotation);
        val->set_number(double(float(rotation * kCharacterDegreesPerRadian)));
        return true;
    }
    case M_TARGET:
        val->set_string(target_path());
        return true;
    case M_NAME:
        val->set_string(m_name);
        return true;
    case M_DROPTARGET:
        val->set_string("/_root");
        return true;
    case M_URL:
        val->set_string("gameswf");
        return true;
    case M_HIGHQUALITY:
        val->set_bool(true);
        return true;
    case M_FOCUSRECT:
        val->set_bool(false);
        return true;
    case M_SOUNDBUFTIME:
        val->set_number(0.0);
        return true;
    case M_XMOUSE:
    case M_YMOUSE: {
        int x = 0;
        int y = 0;
        int buttons = 0;
        mouse_state(&x, &y, &buttons);
        matrix inverse;
        make_inverse(&inverse, world_matrix());
        float lx = 0;
        float ly = 0;
        inverse.transform(float(x) * kCharacterTwipsPerPixel, float(y) * kCharacterTwipsPerPixel, &lx, &ly);
        val->set_number((id == M_XMOUSE ? lx : ly) / kCharacterTwipsPerPixel);
        return true;
    }
    case M_PARENT:
    case MDOT2:
        val->set_object(get_parent());
        return true;
    case M_THIS:
    case MDOT:
        val->set_object(this);
        return true;
    case M_ROOT:
    case M_LEVEL0:
        val->set_object(root_movie());
        return true;
    case M_GLOBAL: {
        player* p = get_player();
        val->set_object(p ? p->get_global() : nullptr);
        return true;
    }
    default:
        return false;
    }
}

bool character::set_standard_member(int id, const as_value& val)
{
    double number = 0;
    switch (id) {
    case M_X:
    case M_Y:
        if (characterScriptNumber(val, &number)) {
            m_matrix.m_[id == M_X ? 0 : 1][2] = characterFiniteOrZero(number * kCharacterTwipsPerPixel);
        }
        return true;
    case M_XSCALE:
    case M_YSCALE: {
        if (!characterScriptNumber(val, &number)) {
            return true;
        }
        float xs = 0;
        float ys = 0;
        float rotation = 0;
        decompose_matrix(m_matrix, &xs, &ys, &rotation);
        if (id == M_XSCALE) {
            xs = characterFiniteOrZero(number / 100.0);
        } else {
            ys = characterFiniteOrZero(number / 100.0);
        }
        set_matrix_parts(xs, ys, rotation);
        return true;
    }
    case M_ALPHA:
        if (characterScriptNumber(val, &number)) {
            m_cxform.m_[3][0] = characterFiniteOrZero(number / 100.0);
        }
        return true;
    case M_VISIBLE:
        set_visible(val.to_bool());
        return true;
    case M_WIDTH:
    case M_HEIGHT: {
        // Values of 0 or below are ignored; so is an object without extent,
        // which no scale factor can bring to the wanted size.
        if (!characterScriptNumber(val, &number) || !(number > 0)) {
            return true;
        }
        float current = id == M_WIDTH ? width() : height();
        if (!(current > 0)) {
            return true;
        }
        float xs = 0;
        float ys = 0;
        float rotation = 0;
        decompose_matrix(m_matrix, &xs, &ys, &rotation);
        float factor = characterFiniteOrZero(number * kCharacterTwipsPerPixel / current);
        if (id == M_WIDTH) {
            xs = characterFiniteOrZero(double(xs) * factor);
        } else {
            ys = characterFiniteOrZero(double(ys) * factor);
        }
        set_matrix_parts(xs, ys, rotation);
        return true;
    }
    case M_ROTATION: {
        if (!characterScriptNumber(val, &number)) {
            return true;
        }
        float xs = 0;
        float ys = 0;
        decompose_matrix(m_matrix, &xs, &ys, nullptr);
        set_matrix_parts(xs, ys, characterFiniteOrZero(number * kCharacterRadiansPerDegree));
        return true;
    }
    case M_NAME:
        m_name = val.to_string();
        return true;
    case M_HIGHQUALITY:
    case M_FOCUSRECT:
    case M_SOUNDBUFTIME:
        return true;
    default:
        return false;
    }
}

void character::set_matrix_parts(float x_scale, float y_scale, float rotation)
{
    // set_scale_rotation keeps tx and ty and stores non-finite entries as 0.
    m_matrix.set_scale_rotation(x_scale, y_scale, rotation);
}

bool character::topmost_mouse_target(float, float, character**)
{
    return false;
}

void character::mouse_state(int* x, int* y, int* buttons)
{
    character* parent = get_parent();
    if (parent != nullptr) {
        parent->mouse_state(x, y, buttons);
        return;
    }
    if (x) {
        *x = 0;
    }
    if (y) {
        *y = 0;
    }
    if (buttons) {
        *buttons = 0;
    }
}

bool character::tracks_as_menu()
{
    return false;
}

float character::pixel_scale()
{
    return 1.0f;
}

character* character::child_at(int)
{
    return nullptr;
}

gameswf::movie_definition* character::movie_definition()
{
    character* parent = get_parent();
    return parent ? parent->movie_definition() : nullptr;
}

character_def* character::find_exported(const swf_string& name)
{
    character* parent = get_parent();
    return parent ? parent->find_exported(name) : nullptr;
}

const char* character::call_method(const char* method_name, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const char* result = call_method_list(method_name, format, args);
    va_end(args);
    return result;
}

const char* character::call_method_list(const char*, const char*, va_list)
{
    return nullptr;
}

const char* character::call_method_values(const char*, const as_value*, int)
{
    return "";
}

void character::set_play_state(int) {}

int character::play_state()
{
    return 1;
}

bool character::goto_label(const swf_string&)
{
    return false;
}

execute_tag* character::find_placement_before(int, int, int)
{
    return nullptr;
}

void character::clear_display_list() {}

void character::remove_child(character*) {}

character* character::replace_with_definition(character_def*)
{
    return nullptr;
}

character* character::replace_with_movie(gameswf::movie_definition*)
{
    return nullptr;
}

character* character::add_display_object(int, const swf_string&, const clip_event_list&, int, bool, const cxform&,
                                         const matrix&, float, uint16_t, uint8_t)
{
    return nullptr;
}

void character::move_display_object(int, bool, const cxform&, bool, const matrix&, float, uint16_t, uint8_t) {}

void character::replace_display_object(int, const swf_string&, int, bool, const cxform&, bool, const matrix&, float,
                                       uint16_t, uint8_t)
{
}

void character::replace_display_object_with(character*, const swf_string&, int, bool, const cxform&, bool,
                                            const matrix&, float, uint16_t, uint8_t)
{
}

void character::remove_display_object(int, int) {}

void character::run_frame_tags(int, bool) {}

void character::add_action_buffer(action_buffer*) {}

void character::run_action_list(const std::vector<action_buffer*>&) {}

character* character::clone_display_object(const swf_string&, int)
{
    return nullptr;
}

void character::remove_child_named(const swf_string&) {}

void character::stop_drag() {}

void character::call_frame(const as_value&) {}

void character::set_background_color(const rgba&) {}

float character::background_alpha()
{
    return 1.0f;
}

void character::set_variable(const char*, const char*) {}

void character::set_variable_wide(const char*, const uint16_t*) {}

const char* character::get_variable(const char*)
{
    return "";
}

void character::attach_display_callback(const char*, display_callback, void*) {}

cxform character::world_cxform()
{
    character* parent = get_parent();
    if (parent == nullptr) {
        return m_cxform;
    }
    cxform world = parent->world_cxform();
    world.concatenate(m_cxform);
    return world;
}

void character::display() {}

float character::height()
{
    rect r;
    bounds(&r);
    return characterExtent(r.m_y_max - r.m_y_min);
}

float character::width()
{
    rect r;
    bounds(&r);
    return characterExtent(r.m_x_max - r.m_x_min);
}

void character::bounds(rect* r)
{
    character_def* def = definition();
    if (def == nullptr || r == nullptr) {
        return;
    }
    // A definition without bounds leaves the sentinel in place.
    const float unset = std::numeric_limits<float>::quiet_NaN();
    rect local(unset, unset, unset, unset);
    def->local_bounds(&local);
    if (std::isnan(local.m_x_min) || std::isnan(local.m_x_max) || std::isnan(local.m_y_min) ||
        std::isnan(local.m_y_max)) {
        return;
    }
    r->enclose_transformed_rect(m_matrix, local);
}

character_def* character::definition()
{
    return nullptr;
}

character* character::root_movie()
{
    character* parent = get_parent();
    return parent ? parent->root_movie() : nullptr;
}

int character::current_frame()
{
    return -1;
}

int character::frame_count()
{
    return -1;
}

int character::loaded_frame_count()
{
    return -1;
}

bool character::frame_flag()
{
    return false;
}

void character::advance(bool, float) {}

void character::goto_frame(int) {}

bool character::accepts_timeline_moves()
{
    return true;
}

void character::set_visible(bool visible)
{
    m_visible = visible;
}

bool character::visible()
{
    return m_visible;
}

void character::set_display_callback(display_callback callback, void* user_data)
{
    m_display_callback = callback;
    m_display_callback_user_data = user_data;
}

void character::run_display_callback()
{
    if (m_display_callback != nullptr) {
        m_display_callback(m_display_callback_user_data);
    }
}

bool character::has_key_press_action()
{
    return false;
}

bool character::wants_hand_cursor()
{
    return false;
}

bool character::enabled()
{
    return true;
}

}  // namespace gameswf
