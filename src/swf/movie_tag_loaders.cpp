// Loaders of the definition, timeline and asset tags, and of the tags that
// are read and dropped.
#include "swf/avm2/abc_def.h"
#include "swf/display/sprite_definition.h"
#include "swf/movie_definition_sub.h"
#include "swf/swf_stream.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"

namespace gameswf {

namespace {

// Each asset entry is at least a 16-bit id and a terminator.
bool movie_tags_room_for_entry(swf_stream* in)
{
    return in->get_tag_bytes_left() >= 3;
}

void load_ignored_tag(swf_stream*, int, movie_definition_sub*) {}

void load_define_sprite(swf_stream* in, int, movie_definition_sub* m)
{
    const int id = in->read_u16();
    const int nesting = m->sprite_nesting() + 1;
    // Deeper bodies are skipped with their tag.
    if (nesting > movie_definition_sub::MAX_SPRITE_NESTING) {
        return;
    }
    movie_definition_sub* movie = m;
    if (m->is_instance_of(character_def::SPRITE_DEFINITION)) {
        movie = static_cast<sprite_definition*>(m)->get_movie();
    }
    auto* sprite = new sprite_definition(m->player_ref(), movie, nesting);
    sprite->read(in);
    m->define_character(id, sprite);
}

void load_frame_label(swf_stream* in, int, movie_definition_sub* m)
{
    swf_string label;
    in->read_string(&label);
    m->label_loading_frame(label);
}

void load_scene_and_frame_label_data(swf_stream* in, int, movie_definition_sub* m)
{
    const uint32_t scenes = in->read_encoded_u32();
    for (uint32_t i = 0; i < scenes && in->get_tag_bytes_left() >= 2; ++i) {
        const uint32_t offset = in->read_encoded_u32();
        swf_string name;
        in->read_string(&name);
        m->put_scene_name(int(offset), name);
    }
    const uint32_t labels = in->read_encoded_u32();
    for (uint32_t i = 0; i < labels && in->get_tag_bytes_left() >= 2; ++i) {
        const uint32_t frame = in->read_encoded_u32();
        swf_string label;
        in->read_string(&label);
        m->put_frame_label_name(int(frame), label);
    }
}

void load_export_assets(swf_stream* in, int, movie_definition_sub* m)
{
    const int count = in->read_u16();
    for (int i = 0; i < count && movie_tags_room_for_entry(in); ++i) {
        const int id = in->read_u16();
        swf_string name;
        in->read_string(&name);
        character_def* object = m->lookup_font(id);
        if (!object) {
            object = m->lookup_character(id);
        }
        if (!object) {
            object = m->lookup_sound(id);
        }
        if (object) {
            m->put_export(name, object);
        }
    }
}

void load_symbol_class(swf_stream* in, int, movie_definition_sub* m)
{
    const int count = in->read_u16();
    for (int i = 0; i < count && movie_tags_room_for_entry(in); ++i) {
        const int id = in->read_u16();
        swf_string name;
        in->read_string(&name);
        m->bind_symbol_class(id, name);
    }
}

// DoABC: the flags are dropped; the block that follows the name becomes the
// movie's script code, replacing the block of an earlier DoABC tag.
void load_do_abc(swf_stream* in, int, movie_definition_sub* m)
{
    in->read_u32();
    swf_string name;
    in->read_string(&name);
    smart_ptr<abc_def> block(new abc_def());
    block->read(in, m);
    m->install_script_code(name, block.get());
}

void load_file_attributes(swf_stream* in, int, movie_definition_sub* m)
{
    const uint8_t flags = in->read_u8();
    m->uses_as3 = (flags & 0x08) != 0;
}

} // namespace

void register_movie_tag_loaders()
{
    for (int code : {0, 18, 19, 24, 45, 58, 64, 66, 77}) {
        register_tag_loader(code, &load_ignored_tag);
    }
    register_tag_loader(39, &load_define_sprite);
    register_tag_loader(43, &load_frame_label);
    register_tag_loader(56, &load_export_assets);
    register_tag_loader(69, &load_file_attributes);
    register_tag_loader(76, &load_symbol_class);
    register_tag_loader(82, &load_do_abc);
    register_tag_loader(86, &load_scene_and_frame_label_data);
}

} // namespace gameswf
