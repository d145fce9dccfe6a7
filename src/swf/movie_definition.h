#pragma once

#include <functional>
#include <vector>

#include "swf/character_def.h"
#include "swf/swf_string.h"

namespace gameswf {

class execute_tag;
class root;

// The operations through which tag loaders add to a movie or a sprite, and
// through which players read what was loaded. Every operation has a neutral
// answer here (nothing added, none found); the movie definition and the
// sprite definition override what they hold.
class movie_definition : public character_def {
public:
    using frame_tags = std::vector<execute_tag*>;
    using import_source_visitor = std::function<void(const swf_string& url)>;

    explicit movie_definition(const weak_ptr<player>& owner);
    ~movie_definition() override;

    bool is_instance_of(int class_id) const override;

    virtual int swf_version() const;
    virtual float pixel_width() const;
    virtual float pixel_height() const;
    virtual int total_frames() const;
    virtual float frames_per_second() const;
    // A playing root for this movie; none for a definition that cannot be
    // run on its own (a sprite).
    virtual root* make_root();
    virtual void for_each_import_source(const import_source_visitor& visitor);
    virtual int bitmap_count() const;
    // None for an index outside 0 .. bitmap_count() - 1.
    virtual bitmap_info* bitmap_at(int index) const;
    // The tags of a frame; none for a frame outside 0 .. total_frames() - 1.
    virtual const frame_tags* tags_of_frame(int frame) const;
    virtual const frame_tags* init_actions_of_frame(int frame) const;
    // The exported definition (a character, a font or a sound) or none.
    virtual character_def* lookup_export(const swf_string& name);
    virtual character_def* lookup_character(int id);
    // True when the label is known (case ignored); the frame is written
    // only when an output is given.
    virtual bool lookup_frame_label(const swf_string& label, int* frame);
    virtual void bind_symbol_class(int id, const swf_string& class_name);
    virtual void put_scene_name(int frame_offset, const swf_string& name);
    virtual void put_frame_label_name(int frame, const swf_string& label);
    // The movie's script code block (an ActionScript 3 block); the last one
    // installed replaces the earlier.
    virtual void install_script_code(const swf_string& name, ref_counted* code);
    virtual void define_character(int id, character_def* definition);
    // Fonts answer the class test FONT; callers cast what lookup_font gives.
    virtual void define_font(int id, character_def* font);
    virtual character_def* lookup_font(int id);
    // Appends the fonts of the font table to the list, in its order.
    virtual void collect_fonts(std::vector<smart_ptr<character_def>>* out);
    // Appends to the frame being loaded; the definition owns the tag from
    // then on (a tag for a frame beyond the frame count is deleted).
    virtual void append_frame_tag(execute_tag* tag);
    virtual void append_init_action(int sprite_id, execute_tag* tag);
    // Names the frame being loaded.
    virtual void label_loading_frame(const swf_string& label);
    virtual character_def* lookup_bitmap_character(int id);
    // Adds the bitmap character and keeps its bitmap_info in the bitmap list.
    virtual void define_bitmap_character(int id, character_def* definition);
    virtual character_def* lookup_sound(int id);
    virtual void define_sound(int id, character_def* sound);
    // The last export under a name wins.
    virtual void put_export(const swf_string& name, character_def* object);
    virtual void append_import(const swf_string& source_url, int id, const swf_string& symbol);
    virtual void append_bitmap(bitmap_info* bitmap);
    // 0: bitmaps and font glyph shapes are decoded while loading.
    virtual int get_bitmap_mode() const;
    virtual int get_font_shape_mode() const;
    virtual bool loads_on_thread() const;
    // The library key of the movie (path and query) that holds the
    // definitions; bitmap texture names are made from it. Sprites answer
    // their movie's.
    virtual swf_string url() const;
};

} // namespace gameswf
