#include "swf/text/edit_text_character.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "swf/classes/listener.h"
#include "swf/display/event_id.h"
#include "swf/movie_definition.h"
#include "swf/render_handler.h"
#include "swf/root.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_function.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/player.h"
#include "swf/script/standard_member.h"
#include "swf/text/edit_text_character_def.h"
#include "swf/text/font.h"
#include "swf/text/text_field_layout.h"

namespace gameswf {

namespace {

struct edit_text_key_tables {
    uint8_t plain[edit_text_character::KEY_TABLE_SIZE] = {};
    uint8_t shifted[edit_text_character::KEY_TABLE_SIZE] = {};

    edit_text_key_tables()
    {
        for (int i = 0; i < 26; ++i) {
            plain[65 + i] = uint8_t('a' + i);
            shifted[65 + i] = uint8_t('A' + i);
        }
        const char* digits_shifted = ")!@#$%^&*(";
        for (int i = 0; i < 10; ++i) {
            plain[48 + i] = uint8_t('0' + i);
            shifted[48 + i] = uint8_t(digits_shifted[i]);
            plain[96 + i] = uint8_t('0' + i);
            shifted[96 + i] = uint8_t('0' + i);
        }
        const int pad_codes[] = {106, 107, 109, 110, 111};
        const char* pad_chars = "*+-./";
        for (int i = 0; i < 5; ++i) {
            plain[pad_codes[i]] = shifted[pad_codes[i]] = uint8_t(pad_chars[i]);
        }
        plain[32] = shifted[32] = ' ';
        const char* punct_plain = ";=,-./`";
        const char* punct_shifted = ":+<_>?~";
        for (int i = 0; i < 7; ++i) {
            plain[186 + i] = uint8_t(punct_plain[i]);
            shifted[186 + i] = uint8_t(punct_shifted[i]);
        }
        const char* bracket_plain = "[\\]'";
        const char* bracket_shifted = "{|}\"";
        for (int i = 0; i < 4; ++i) {
            plain[219 + i] = uint8_t(bracket_plain[i]);
            shifted[219 + i] = uint8_t(bracket_shifted[i]);
        }
    }
};

const edit_text_key_tables& editTextKeys()
{
    static const edit_text_key_tables tables;
    return tables;
}

bool editTextContinuation(char c)
{
    return (uint8_t(c) & 0xC0) == 0x80;
}

// The start of the character before a byte position.
int editTextPrevChar(const swf_string& text, int pos)
{
    int p = std::min(pos, text.length()) - 1;
    while (p > 0 && editTextContinuation(text[p])) {
        --p;
    }
    return std::max(p, 0);
}

// The position after the character at a byte position.
int editTextNextChar(const swf_string& text, int pos)
{
    const int n = text.length();
    int p = std::min(pos + 1, n);
    while (p < n && editTextContinuation(text[p])) {
        ++p;
    }
    return p;
}

// A byte length cut back to a character boundary of the text.
int editTextBoundary(const swf_string& text, int length)
{
    int n = std::min(length, text.length());
    while (n > 0 && n < text.length() && editTextContinuation(text[n])) {
        --n;
    }
    return n;
}

int16_t editTextCoord(float v)
{
    if (!(v == v)) {
        return 0;
    }
    if (v >= 32767.0f) {
        return 32767;
    }
    if (v <= -32768.0f) {
        return -32768;
    }
    return int16_t(v);
}

void editTextColorFromNumber(rgba* c, double v)
{
    const uint32_t n = std::isfinite(v) ? uint32_t(int64_t(v)) : 0u;
    c->r = uint8_t(n >> 16);
    c->g = uint8_t(n >> 8);
    c->b = uint8_t(n);
    c->a = 255;
}

double editTextColorNumber(const rgba& c)
{
    return double(c.r) * 65536.0 + double(c.g) * 256.0 + double(c.b);
}

// Calls a member of the field that holds a function with one undefined
// argument.
void editTextCallHandler(edit_text_character* field, const char* name)
{
    as_value method;
    if (!field->get_member(swf_string(name), &method)) {
        return;
    }
    as_function* func = method.to_function();
    if (func == nullptr) {
        return;
    }
    as_environment env(field->get_player());
    env.push(as_value());
    as_value result;
    as_value::call_function(&result, func, &env, as_value(static_cast<as_object*>(field)), 1,
                            env.get_top_index());
}

bool editTextMatrixDiffers(const matrix& a, const matrix& b)
{
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (!(a.m_[r][c] == b.m_[r][c])) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

uint8_t edit_text_character::key_char(int key_code, bool shifted)
{
    if (key_code < 0 || key_code >= KEY_TABLE_SIZE) {
        return 0;
    }
    const edit_text_key_tables& t = editTextKeys();
    return shifted ? t.shifted[key_code] : t.plain[key_code];
}

edit_text_character::edit_text_character(player* p, character* parent, edit_text_character_def* def, int id)
    : character(p, parent, id), m_def(def)
{
    editTextKeys();
    if (def != nullptr) {
        color = def->color;
        text_height = def->text_height;
        text_font = def->text_font;
        alignment = def->alignment;
        left_margin = def->left_margin;
        right_margin = def->right_margin;
        indent = def->indent;
        leading = def->leading;
        password = def->password;
    }
    as_value format_method(&edit_text_set_text_format);
    format_method.set_flags(AS_DONT_ENUM);
    set_own_member(swf_string("setTextFormat"), format_method);
    // Nothing below holds a count of the field: the caller takes it.
    if (def != nullptr) {
        replace_text(def->initial_text);
    }
    set_text(swf_string(to_string()));
}

edit_text_character::~edit_text_character() = default;

bool edit_text_character::is(int type_id) const
{
    return type_id == AS_EDIT_TEXT || character::is(type_id);
}

const char* edit_text_character::typeof_name() const
{
    return "edittext";
}

character_def* edit_text_character::definition()
{
    return m_def.get();
}

as_object* edit_text_character::variable_target(swf_string* variable)
{
    if (!m_def || m_def->variable_name.empty()) {
        return nullptr;
    }
    character* parent = get_parent();
    if (parent == nullptr) {
        return nullptr;
    }
    swf_string path;
    swf_string name;
    if (as_environment::parse_path(m_def->variable_name, &path, &name)) {
        smart_ptr<as_object> target = as_environment::find_target(parent, as_value(path));
        *variable = name;
        // The target lives in the parent's tree: the plain pointer stays valid
        // while the caller works with it.
        return target.get();
    }
    *variable = m_def->variable_name;
    return parent;
}

const char* edit_text_character::to_string()
{
    swf_string variable;
    if (as_object* target = variable_target(&variable)) {
        as_value val;
        if (target->get_member(variable, &val)) {
            as_object* held = val.is_object() ? val.to_object() : nullptr;
            if (held != static_cast<as_object*>(this) && val.to_string() != m_text) {
                replace_text(val.to_string());
            }
        }
    }
    return m_text.c_str();
}

void edit_text_character::replace_text(const swf_string& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    int limit = MAX_TEXT_LENGTH;
    if (m_def && m_def->max_length > 0) {
        limit = std::min(limit, m_def->max_length);
    }
    if (m_text.length() > limit) {
        // Cut at a character boundary: a split character would corrupt the text.
        m_text.set_length(editTextBoundary(m_text, limit));
    }
    relayout();
}

void edit_text_character::set_text(const swf_string& text)
{
    replace_text(text);
    swf_string variable;
    if (as_object* target = variable_target(&variable)) {
        target->set_member(variable, as_value(m_text));
    }
}

void edit_text_character::relayout()
{
    relayout_text_field(this);
}

bool edit_text_character::get_member(const swf_string& name, as_value* val)
{
    as_value scratch;
    as_value* out = val != nullptr ? val : &scratch;
    switch (find_standard_member(name)) {
    case M_TEXT:
        out->set_string(m_text);
        return true;
    case M_TEXTWIDTH:
        *out = as_value(double(text_bounds.m_x_max - text_bounds.m_x_min) / 20.0);
        return true;
    case M_TEXTCOLOR:
        *out = as_value(editTextColorNumber(color));
        return true;
    case M_BORDER:
        out->set_bool(m_def && m_def->border);
        return true;
    case M_MULTILINE:
        out->set_bool(m_def && m_def->multiline);
        return true;
    case M_WORDWRAP:
        out->set_bool(m_def && m_def->word_wrap);
        return true;
    case M_TYPE:
        out->set_string(m_def && m_def->read_only ? "dynamic" : "input");
        return true;
    case M_BACKGROUNDCOLOR:
        *out = as_value(editTextColorNumber(background_color));
        return true;
    case M_PASSWORD:
        out->set_bool(password);
        return true;
    default:
        return character::get_member(name, val);
    }
}

bool edit_text_character::set_member(const swf_string& name, const as_value& val)
{
    smart_ptr<edit_text_character> keep(this);
    switch (find_standard_member(name)) {
    case M_TEXT:
        set_text(val.to_string());
        break;
    case M_TEXTCOLOR:
        editTextColorFromNumber(&color, val.to_number());
        relayout();
        break;
    case M_BORDER:
        if (m_def) {
            m_def->border = val.to_bool();
        }
        relayout();
        break;
    case M_MULTILINE:
        if (m_def) {
            m_def->multiline = val.to_bool();
        }
        relayout();
        break;
    case M_WORDWRAP:
        if (m_def) {
            m_def->word_wrap = val.to_bool();
        }
        relayout();
        break;
    case M_TYPE:
        if (m_def) {
            const std::string t = val.to_string().str();
            if (strcasecmp(t.c_str(), "input") == 0) {
                m_def->read_only = false;
            } else if (strcasecmp(t.c_str(), "dynamic") == 0) {
                m_def->read_only = true;
            }
        }
        break;
    case M_BACKGROUNDCOLOR:
        editTextColorFromNumber(&background_color, val.to_number());
        relayout();
        break;
    case M_PASSWORD:
        password = val.to_bool();
        break;
    default:
        break;
    }
    character::set_member(name, val);
    return true;
}

void edit_text_character::insert_at_cursor(uint8_t byte)
{
    swf_string t = m_text;
    const int at = std::min(cursor, t.length());
    std::string s = t.str();
    s.insert(size_t(at), 1, char(byte));
    cursor = at + 1;
    set_text(swf_string(s));
}

bool edit_text_character::on_event(const event_id& id)
{
    if (!m_def || m_def->read_only) {
        return false;
    }
    smart_ptr<edit_text_character> keep(this);
    switch (id.m_id) {
    case event_id::SETFOCUS: {
        character* parent = get_parent();
        root* r = parent != nullptr ? parent->get_root() : nullptr;
        if (r == nullptr) {
            return false;
        }
        if (has_focus) {
            return true;
        }
        smart_ptr<root> keep_root(r);
        editTextCallHandler(this, "onSetFocus");
        if (listener* keys = r->get_key_listeners()) {
            keys->add_member(this);
        }
        has_focus = true;
        cursor = m_text.length();
        relayout();
        return true;
    }
    case event_id::KILLFOCUS: {
        if (!has_focus) {
            return true;
        }
        editTextCallHandler(this, "onKillFocus");
        has_focus = false;
        character* parent = get_parent();
        root* r = parent != nullptr ? parent->get_root() : nullptr;
        if (r != nullptr && r->get_key_listeners() != nullptr) {
            r->get_key_listeners()->remove_member(this);
        }
        relayout();
        return true;
    }
    case event_id::KEY_PRESS: {
        cursor = editTextBoundary(m_text, std::max(0, std::min(cursor, m_text.length())));
        const int code = id.m_key_code;
        switch (code) {
        case 8:
            if (cursor >= 1) {
                const int from = editTextPrevChar(m_text, cursor);
                std::string s = m_text.str();
                s.erase(size_t(from), size_t(cursor - from));
                cursor = from;
                set_text(swf_string(s));
            }
            break;
        case 46:
            if (cursor < m_text.length()) {
                const int to = editTextNextChar(m_text, cursor);
                std::string s = m_text.str();
                s.erase(size_t(cursor), size_t(to - cursor));
                set_text(swf_string(s));
            }
            break;
        case 37:
            cursor = cursor > 0 ? editTextPrevChar(m_text, cursor) : 0;
            relayout();
            break;
        case 39:
            cursor = editTextNextChar(m_text, cursor);
            relayout();
            break;
        case 36:
        case 38:
        case 34:
            cursor = 0;
            relayout();
            break;
        case 35:
        case 40:
        case 33:
            cursor = m_text.length();
            relayout();
            break;
        default: {
            character* parent = get_parent();
            root* r = parent != nullptr ? parent->get_root() : nullptr;
            const uint8_t byte = key_char(code, r != nullptr && r->get_shift());
            if (byte != 0) {
                insert_at_cursor(byte);
            }
            break;
        }
        }
        return false;
    }
    default:
        return false;
    }
}

void edit_text_character::advance(bool, float)
{
    to_string();
}

bool edit_text_character::topmost_mouse_target(float x, float y, character** hit)
{
    if (!visible() || !m_def) {
        return false;
    }
    matrix inverse;
    make_inverse(&inverse, get_matrix());
    float lx = 0;
    float ly = 0;
    inverse.transform(x, y, &lx, &ly);
    const rect& b = m_def->bounds;
    if (lx >= b.m_x_min && lx <= b.m_x_max && ly >= b.m_y_min && ly <= b.m_y_max) {
        if (hit != nullptr) {
            *hit = this;
        }
        return true;
    }
    return false;
}

void edit_text_character::display()
{
    smart_ptr<edit_text_character> keep(this);
    const matrix world = world_matrix();
    if (editTextMatrixDiffers(world, last_world_matrix)) {
        last_world_matrix = world;
        relayout();
    }
    render_handler* r = s_render_handler;
    if (r != nullptr && m_def && text_field_scale_usable(world)) {
        r->set_matrix(world);
        r->set_cxform(world_cxform());
        const rect& b = m_def->bounds;
        if (m_def->border) {
            r->fill_style_color(0, background_color);
            const int16_t strip[8] = {editTextCoord(b.m_x_min), editTextCoord(b.m_y_min),
                                      editTextCoord(b.m_x_max), editTextCoord(b.m_y_min),
                                      editTextCoord(b.m_x_min), editTextCoord(b.m_y_max),
                                      editTextCoord(b.m_x_max), editTextCoord(b.m_y_max)};
            r->draw_mesh_strip(strip, 4);
            r->fill_style_disable(0);
            r->line_style_color(rgba(0, 0, 0, 255).to_word());
            r->line_style_width(0);
            const int16_t frame[10] = {editTextCoord(b.m_x_min), editTextCoord(b.m_y_min),
                                       editTextCoord(b.m_x_max), editTextCoord(b.m_y_min),
                                       editTextCoord(b.m_x_max), editTextCoord(b.m_y_max),
                                       editTextCoord(b.m_x_min), editTextCoord(b.m_y_max),
                                       editTextCoord(b.m_x_min), editTextCoord(b.m_y_min)};
            r->draw_line_strip(frame, 5);
        }
        draw_glyph_runs(matrix::identity, this, runs, nullptr);
        if (has_focus && s_render_handler != nullptr) {
            r->set_matrix(world);
            r->line_style_color(rgba(255, 0, 0, 255).to_word());
            r->line_style_width(40);
            const int16_t caret[4] = {editTextCoord(caret_x), editTextCoord(caret_y), editTextCoord(caret_x),
                                      editTextCoord(caret_y + text_height)};
            r->draw_line_strip(caret, 2);
        }
    }
    run_display_callback();
}

void edit_text_set_text_format(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_EDIT_TEXT) || fn.nargs != 1) {
        return;
    }
    as_object* format = fn.arg(0).is_object() ? fn.arg(0).to_object() : nullptr;
    if (format == nullptr || !format->is(AS_TEXTFORMAT)) {
        return;
    }
    auto* field = static_cast<edit_text_character*>(fn.this_ptr);
    smart_ptr<edit_text_character> keep(field);
    smart_ptr<as_object> keep_format(format);
    as_value v;
    struct twips_member {
        const char* name;
        float* target;
    };
    const twips_member twips[] = {{"leftMargin", &field->left_margin},
                                  {"indent", &field->indent},
                                  {"rightMargin", &field->right_margin},
                                  {"leading", &field->leading},
                                  {"size", &field->text_height}};
    for (const twips_member& t : twips) {
        if (format->get_member(swf_string(t.name), &v)) {
            const double n = v.to_number() * 20.0;
            *t.target = std::isfinite(n) ? float(n) : 0.0f;
        }
    }
    if (format->get_member(swf_string("color"), &v)) {
        editTextColorFromNumber(&field->color, v.to_number());
    }
    if (format->get_member(swf_string("align"), &v)) {
        const swf_string& a = v.to_string();
        if (a == swf_string("left")) {
            field->alignment = 0;
        } else if (a == swf_string("center")) {
            field->alignment = 2;
        } else if (a == swf_string("right")) {
            field->alignment = 1;
        } else if (a == swf_string("justify")) {
            field->alignment = 3;
        }
    }
    font* current = field->text_font.get();
    swf_string name = current != nullptr ? current->name : swf_string("Times New Roman");
    bool bold = current != nullptr && current->bold;
    bool italic = current != nullptr && current->italic;
    if (format->get_member(swf_string("font"), &v)) {
        name = v.to_string();
    }
    if (format->get_member(swf_string("bold"), &v)) {
        bold = v.to_bool();
    }
    if (format->get_member(swf_string("italic"), &v)) {
        italic = v.to_bool();
    }
    if (current == nullptr || name != current->name || bold != current->bold || italic != current->italic) {
        smart_ptr<font> chosen;
        gameswf::movie_definition* movie = field->movie_definition();
        character_def* found = movie != nullptr ? movie->lookup_export(name) : nullptr;
        if (found != nullptr && found->is_instance_of(character_def::FONT)) {
            chosen = static_cast<font*>(found);
        } else {
            chosen = new font(weak_ptr<player>(field->get_player()));
        }
        chosen->bold = bold;
        chosen->italic = italic;
        chosen->name = name;
        field->text_font = chosen;
    }
    field->relayout();
}

void as_global_textfield_ctor(const call_record& fn)
{
    player* p = fn.get_player();
    if (p == nullptr || fn.result == nullptr) {
        return;
    }
    smart_ptr<edit_text_character_def> def(new edit_text_character_def(p, 0, 0));
    smart_ptr<character> field(def->create_instance(nullptr, 0));
    *fn.result = as_value(static_cast<as_object*>(field.get()));
}

}  // namespace gameswf
