#pragma once

#include <memory>

#include "swf/movie_definition_sub.h"

namespace gameswf {

// The timeline of a DefineSprite symbol (or of a clip a script makes from
// nothing): a frame count and the tags of each frame, with its own labels.
// Resources are looked up in the movie that contains it; definitions inside
// its body register nothing.
class sprite_definition : public movie_definition_sub {
public:
    // Makes the playing instance of a sprite. The display layer installs it.
    using instance_maker = character* (*)(sprite_definition* definition, character* parent, int id);
    static void set_instance_maker(instance_maker maker);

    // With no movie the definition is an empty clip: one frame holding one
    // tag that does nothing. nesting is how deep the body stands inside
    // DefineSprite bodies (1 for a sprite of the movie's own timeline).
    sprite_definition(const weak_ptr<player>& owner, movie_definition_sub* movie, int nesting = 1);
    ~sprite_definition() override;

    // Reads a DefineSprite body after its character id: the frame count and
    // the tags up to the end of the open tag, each handed to its loader with
    // this definition. Stops at the next tag boundary when this definition
    // or its movie is asked to stop.
    void read(swf_stream* in);

    movie_definition_sub* get_movie() const { return m_movie; }
    int sprite_nesting() const override { return m_nesting; }

    bool is_instance_of(int class_id) const override;
    character* create_instance(character* parent, int id) override;
    int swf_version() const override;
    float frames_per_second() const override;
    const frame_tags* tags_of_frame(int frame) const override;
    character_def* lookup_export(const swf_string& name) override;
    character_def* lookup_character(int id) override;
    character_def* lookup_font(int id) override;
    void collect_fonts(std::vector<smart_ptr<character_def>>* out) override;
    character_def* lookup_bitmap_character(int id) override;
    character_def* lookup_sound(int id) override;
    int get_bitmap_mode() const override;
    int get_font_shape_mode() const override;
    swf_string url() const override;
    // The later frame wins when a label (case ignored) names two frames.
    bool lookup_frame_label(const swf_string& label, int* frame) override;
    void label_loading_frame(const swf_string& label) override;
    void append_frame_tag(execute_tag* tag) override;
    // Whether any frame is labelled.
    bool has_labels() const;

private:
    struct timeline;

    movie_definition_sub* m_movie;
    int m_nesting;
    std::unique_ptr<timeline> m_timeline;
};

} // namespace gameswf
