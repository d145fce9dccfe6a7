#pragma once

#include "swf/script/ref_counted.h"
#include "swf/script/weak_ptr.h"

namespace gameswf {

class swf_file;
class swf_stream;
class player;
class character;
class as_function;
class bitmap_info;
class rect;

// Base of everything a movie defines (shapes, bitmaps, fonts, sprites, the
// movie itself): data read once by the tag loaders and shared by every
// instance a display list makes from it.
class character_def : public ref_counted {
public:
    // Class ids answered by is_instance_of across the definitions.
    static constexpr int MOVIE_DEFINITION = 7;
    static constexpr int MOVIE_DEFINITION_BASE = 8;
    static constexpr int CHARACTER_DEFINITION = 9;
    static constexpr int SPRITE_DEFINITION = 10;
    static constexpr int VIDEO_STREAM_DEFINITION = 11;
    static constexpr int FONT = 18;
    static constexpr int CANVAS = 19;

    // The instance made by the base create_instance: a plain display object
    // showing the definition. The display layer installs it.
    using generic_instance_maker = character* (*)(character_def* definition, character* parent, int id);
    static void set_generic_instance_maker(generic_instance_maker maker);

    // Takes the player weakly (a player* converts where it is complete).
    explicit character_def(const weak_ptr<player>& owner);
    ~character_def() override;

    virtual bool is_instance_of(int class_id) const;
    virtual void draw_instance(character* instance);
    // Point in the definition's own coordinates (twips).
    virtual bool hit_test_local(float x, float y);
    virtual void local_bounds(rect* bounds);
    // A new display instance; the caller takes it through its count.
    virtual character* create_instance(character* parent, int id);
    virtual void write_cache(swf_file* out, int options);
    virtual void read_cache(swf_file* in);
    virtual void read_text_settings(swf_stream* in, int tag_code);
    virtual as_function* find_class_constructor(character* instance);
    // A bitmap character's bitmap; none for every other definition.
    virtual bitmap_info* get_bitmap_info();

    // The player that loaded the definition, none once it has gone.
    player* get_player() const { return owner_player.get(); }
    const weak_ptr<player>& player_ref() const { return owner_player; }

    // The class constructor last found for an instance of this definition.
    weak_ptr<as_function> class_constructor;

protected:
    weak_ptr<player> owner_player;
};

} // namespace gameswf
