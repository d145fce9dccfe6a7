#pragma once

#include <cstdint>

#include "swf/character_def.h"
#include "swf/rgba.h"
#include "swf/script/smart_ptr.h"
#include "swf/swf_string.h"
#include "swf/text/rect.h"
#include "swf/text/text_character_def.h"

namespace gameswf {

class font;
class movie_definition_sub;
class swf_stream;

// A text field's definition, from DefineEditText or made by script: the
// box, the flags, the default font, size, colour and layout, the bound
// variable's name and the initial text. Several fields may share one.
class edit_text_character_def : public character_def {
public:
    // Texts of the tag (variable name, initial text) are cut to this many
    // bytes.
    static constexpr int MAX_TAG_TEXT = 1 << 20;

    explicit edit_text_character_def(const weak_ptr<player>& owner);
    // The definition of a script-made field of width by height pixels, with
    // an empty font of the player.
    edit_text_character_def(player* p, int width, int height);
    ~edit_text_character_def() override;

    bool is_instance_of(int class_id) const override;
    void local_bounds(rect* bounds) override;
    character* create_instance(character* parent, int id) override;
    void read_text_settings(swf_stream* in, int tag_code) override;

    // Reads the body of DefineEditText after the character id.
    void read(swf_stream* in, movie_definition_sub* m);

    rect bounds;
    swf_string variable_name;
    bool word_wrap = false;
    bool multiline = false;
    bool password = false;
    bool read_only = false;
    bool auto_size = false;
    bool no_select = false;
    bool border = false;
    bool html = false;
    bool use_outlines = false;
    int font_id = -1;
    smart_ptr<font> text_font;
    swf_string font_class;
    float text_height = 240.0f;
    rgba color{0, 0, 0, 255};
    int max_length = 0;
    int alignment = 0;
    float left_margin = 0;
    float right_margin = 0;
    float indent = 0;
    float leading = 0;
    swf_string initial_text;
    text_render_settings settings;
};

// DefineEditText (37).
void load_edit_text(swf_stream* in, int tag_code, movie_definition_sub* m);

}  // namespace gameswf
