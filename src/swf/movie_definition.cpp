#include "swf/movie_definition.h"

#include "swf/display/execute_tag.h"

namespace gameswf {

movie_definition::movie_definition(const weak_ptr<player>& owner) : character_def(owner) {}

movie_definition::~movie_definition() = default;

bool movie_definition::is_instance_of(int class_id) const
{
    return class_id == MOVIE_DEFINITION_BASE || character_def::is_instance_of(class_id);
}

int movie_definition::swf_version() const { return 0; }
float movie_definition::pixel_width() const { return 1.0f; }
float movie_definition::pixel_height() const { return 1.0f; }
int movie_definition::total_frames() const { return 0; }
float movie_definition::frames_per_second() const { return 30.0f; }
root* movie_definition::make_root() { return nullptr; }
void movie_definition::for_each_import_source(const import_source_visitor&) {}
int movie_definition::bitmap_count() const { return 0; }
bitmap_info* movie_definition::bitmap_at(int) const { return nullptr; }
const movie_definition::frame_tags* movie_definition::tags_of_frame(int) const { return nullptr; }
const movie_definition::frame_tags* movie_definition::init_actions_of_frame(int) const { return nullptr; }
character_def* movie_definition::lookup_export(const swf_string&) { return nullptr; }
character_def* movie_definition::lookup_character(int) { return nullptr; }
bool movie_definition::lookup_frame_label(const swf_string&, int*) { return false; }
void movie_definition::bind_symbol_class(int, const swf_string&) {}
void movie_definition::put_scene_name(int, const swf_string&) {}
void movie_definition::put_frame_label_name(int, const swf_string&) {}
void movie_definition::install_script_code(const swf_string&, ref_counted* code)
{
    // Adopts a block nobody holds yet, so it is freed when it is not kept.
    smart_ptr<ref_counted> drop(code);
}
void movie_definition::define_character(int, character_def* definition)
{
    smart_ptr<character_def> drop(definition);
}
void movie_definition::define_font(int, character_def* font)
{
    smart_ptr<character_def> drop(font);
}
character_def* movie_definition::lookup_font(int) { return nullptr; }
void movie_definition::collect_fonts(std::vector<smart_ptr<character_def>>*) {}
void movie_definition::append_frame_tag(execute_tag* tag)
{
    delete tag;
}
void movie_definition::append_init_action(int, execute_tag* tag)
{
    delete tag;
}
void movie_definition::label_loading_frame(const swf_string&) {}
character_def* movie_definition::lookup_bitmap_character(int) { return nullptr; }
void movie_definition::define_bitmap_character(int, character_def* definition)
{
    smart_ptr<character_def> drop(definition);
}
character_def* movie_definition::lookup_sound(int) { return nullptr; }
void movie_definition::define_sound(int, character_def* sound)
{
    smart_ptr<character_def> drop(sound);
}
void movie_definition::put_export(const swf_string&, character_def*) {}
void movie_definition::append_import(const swf_string&, int, const swf_string&) {}
void movie_definition::append_bitmap(bitmap_info*) {}
int movie_definition::get_bitmap_mode() const { return 0; }
int movie_definition::get_font_shape_mode() const { return 0; }
bool movie_definition::loads_on_thread() const { return false; }
swf_string movie_definition::url() const { return swf_string(); }

} // namespace gameswf
