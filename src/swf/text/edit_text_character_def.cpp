#include "swf/text/edit_text_character_def.h"

#include "swf/display/character.h"
#include "swf/movie_definition_sub.h"
#include "swf/script/player.h"
#include "swf/swf_stream.h"
#include "swf/text/edit_text_character.h"
#include "swf/text/font.h"

namespace gameswf {

namespace {

// A zero-terminated text of the tag, at most MAX_TAG_TEXT bytes kept.
swf_string editTextReadString(swf_stream* in)
{
    swf_string s = in->read_string();
    if (s.length() > edit_text_character_def::MAX_TAG_TEXT) {
        s.set_length(edit_text_character_def::MAX_TAG_TEXT);
    }
    return s;
}

} // namespace

edit_text_character_def::edit_text_character_def(const weak_ptr<player>& owner)
    : character_def(owner), bounds(0, 0, 0, 0)
{
}

edit_text_character_def::edit_text_character_def(player* p, int width, int height)
    : character_def(weak_ptr<player>(p)), bounds(0, float(width) * 20.0f, 0, float(height) * 20.0f)
{
    text_font = new font(weak_ptr<player>(p));
}

edit_text_character_def::~edit_text_character_def() = default;

bool edit_text_character_def::is_instance_of(int class_id) const
{
    return class_id == CHARACTER_DEFINITION;
}

void edit_text_character_def::local_bounds(rect* r)
{
    if (r != nullptr) {
        *r = bounds;
    }
}

void edit_text_character_def::read_text_settings(swf_stream* in, int)
{
    settings.read(in);
}

character* edit_text_character_def::create_instance(character* parent, int id)
{
    if (!text_font && font_id >= 0 && parent != nullptr) {
        gameswf::movie_definition* movie = parent->movie_definition();
        character_def* c = movie != nullptr ? movie->lookup_font(font_id) : nullptr;
        if (c != nullptr && c->is_instance_of(FONT)) {
            text_font = static_cast<font*>(c);
        }
    }
    return new edit_text_character(get_player(), parent, this, id);
}

void edit_text_character_def::read(swf_stream* in, movie_definition_sub* m)
{
    load_rect(&bounds, in);
    in->align();
    const bool has_text = in->read_bool();
    word_wrap = in->read_bool();
    multiline = in->read_bool();
    password = in->read_bool();
    read_only = in->read_bool();
    const bool has_color = in->read_bool();
    const bool has_max_length = in->read_bool();
    const bool has_font = in->read_bool();
    const bool has_font_class = in->read_bool();
    auto_size = in->read_bool();
    const bool has_layout = in->read_bool();
    no_select = in->read_bool();
    border = in->read_bool();
    in->read_bool(); // was static
    html = in->read_bool();
    use_outlines = in->read_bool();
    if (has_font) {
        font_id = in->read_u16();
    }
    // The font class string stands between the font id and the height in
    // the format's layout.
    if (has_font_class) {
        font_class = editTextReadString(in);
    }
    if (has_font || has_font_class) {
        text_height = float(in->read_u16());
    }
    if (has_color) {
        color.r = in->read_u8();
        color.g = in->read_u8();
        color.b = in->read_u8();
        color.a = in->read_u8();
    }
    if (has_max_length) {
        max_length = in->read_u16();
    }
    if (has_layout) {
        alignment = in->read_u8();
        left_margin = float(in->read_u16());
        right_margin = float(in->read_u16());
        indent = float(in->read_s16());
        leading = float(in->read_s16());
    }
    variable_name = editTextReadString(in);
    if (has_text) {
        initial_text = editTextReadString(in);
    }
    if (has_font && m != nullptr) {
        character_def* c = m->lookup_font(font_id);
        if (c != nullptr && c->is_instance_of(FONT)) {
            text_font = static_cast<font*>(c);
        }
    }
}

void load_edit_text(swf_stream* in, int, movie_definition_sub* m)
{
    const int id = in->read_u16();
    smart_ptr<edit_text_character_def> def(new edit_text_character_def(m->player_ref()));
    def->read(in, m);
    m->define_character(id, def.get());
}

}  // namespace gameswf
