#pragma once

#include <cstdint>
#include <vector>

#include "swf/display/character.h"
#include "swf/rgba.h"
#include "swf/script/smart_ptr.h"
#include "swf/swf_string.h"
#include "swf/text/glyph_run.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

namespace gameswf {

class edit_text_character_def;
class font;
struct call_record;

// The display object of a text field: dynamic text that script fills and
// input text that takes key presses while focused. It keeps its text
// (UTF-8), may bind it to a script variable, lays it out into glyph runs
// (with markup when the definition says html) and draws them, an optional
// border box and, while focused, a caret.
class edit_text_character : public character {
public:
    // The longest text a field keeps (bytes); a longer one is cut at a
    // character boundary.
    static constexpr int MAX_TEXT_LENGTH = 1 << 20;
    // The most glyphs one layout places; the rest of the text is not shown.
    static constexpr int MAX_LAYOUT_GLYPHS = 65536;
    // Size of the key tables (key codes 0 to 222).
    static constexpr int KEY_TABLE_SIZE = 223;

    edit_text_character(player* p, character* parent, edit_text_character_def* def, int id);
    ~edit_text_character() override;

    bool is(int type_id) const override;
    const char* to_string() override;
    const char* typeof_name() const override;
    bool get_member(const swf_string& name, as_value* val) override;
    bool set_member(const swf_string& name, const as_value& val) override;
    bool on_event(const event_id& id) override;
    using character::advance;
    void advance(bool loop, float delta_time) override;
    bool topmost_mouse_target(float x, float y, character** hit) override;
    void display() override;
    character_def* definition() override;

    // Changes the text without touching the bound variable.
    void replace_text(const swf_string& text);
    // replace_text, then writes the text to the bound variable.
    void set_text(const swf_string& text);
    const swf_string& get_text() const { return m_text; }
    // Rebuilds the runs from the text.
    void relayout();
    edit_text_character_def* get_definition() const { return m_def.get(); }

    // The key tables: the byte a key code inserts, 0 for none.
    static uint8_t key_char(int key_code, bool shifted);

    // Layout state (read and written by the layout and the markup parser).
    std::vector<glyph_run> runs;
    rect text_bounds{0, 0, 0, 0};
    bool has_focus = false;
    bool password = false;
    int cursor = 0;
    float caret_x = 0;
    float caret_y = 0;
    float pen_x = 0;
    float pen_y = 0;
    rgba color{0, 0, 0, 255};
    float text_height = 240.0f;
    smart_ptr<font> text_font;
    int alignment = 0;
    float left_margin = 0;
    float right_margin = 0;
    float indent = 0;
    float leading = 0;
    rgba background_color{255, 255, 255, 255};
    matrix last_world_matrix;
    // Index in `runs` of the first run of the line being laid out.
    int line_start = 0;
    // Glyphs placed by the layout in progress.
    int laid_out_glyphs = 0;

private:
    // The object holding the bound variable and its name; none when the
    // field binds nothing or the target cannot be found.
    as_object* variable_target(swf_string* variable);
    void insert_at_cursor(uint8_t byte);

    smart_ptr<edit_text_character_def> m_def;
    swf_string m_text;
};

// The native "setTextFormat" of text fields (one TextFormat argument).
void edit_text_set_text_format(const call_record& fn);
// The global "TextField" constructor: a field of a script-made definition
// of 0 by 0 pixels, without a parent.
void as_global_textfield_ctor(const call_record& fn);

}  // namespace gameswf
