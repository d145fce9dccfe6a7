#pragma once

namespace gameswf {

class swf_stream;
class movie_definition_sub;

// Reads one tag's payload. The stream stands at the start of the payload
// with the tag open (reads are bounded by its end); the definition is the
// movie being loaded or, inside DefineSprite, the sprite being loaded. The
// tag loop closes the tag afterwards, so unread bytes are skipped.
using tag_loader = void (*)(swf_stream* in, int tag_code, movie_definition_sub* m);

// Adds a loader to the process-wide table unless the code already has one
// (the first registration wins). Thread-safe.
void register_tag_loader(int tag_code, tag_loader loader);
// The loader of a code, none when the code has none. Thread-safe.
tag_loader find_tag_loader(int tag_code);

// Fills the table with the player's loaders, once; later calls return at
// once. Called before a movie is read.
void register_standard_tag_loaders();
// Empties the table (the last player to go does it); the next
// register_standard_tag_loaders fills it again.
void clear_tag_loaders();
// Runs fill (which registers loaders) unless it ran since the table was
// last emptied; register_standard_tag_loaders goes through it.
void fill_tag_loaders_once(void (*fill)());

// The families of loaders register_standard_tag_loaders installs, one call
// each in its list. Each is defined beside the tags it reads and registers
// them with register_tag_loader.
// Definition, timeline, asset and ignored tags: 0, 18, 19, 24, 39, 43, 45,
// 56, 58, 64, 66, 69, 76, 77, 86.
void register_movie_tag_loaders();
// ImportAssets (57), which loads its source through the player.
void register_import_tag_loaders();
// Frame tags of timelines: StartSound (15).
void register_frame_tag_loaders();
// Bitmaps: 6, 8, 20, 21, 35, 36.
void register_bitmap_tag_loaders();
// Shapes and morph shapes: 2, 22, 32, 83, 46, 84.
void register_shape_tag_loaders();
// Fonts: 10, 48, 75, 13, 62, 73, 74, 88.
void register_font_tag_loaders();
// Display-list and control tags: 4, 26, 70, 5, 28, 9.
void register_display_list_tag_loaders();
// Texts: 11, 33, 37.
void register_text_tag_loaders();
// Buttons: 7, 34, 17.
void register_button_tag_loaders();
// Scripts: 12, 59 (ActionScript 1/2) and 82 (ActionScript 3).
void register_action_tag_loaders();
// Sounds: 14.
void register_sound_tag_loaders();
// Video: 60, 61.
void register_video_tag_loaders();

} // namespace gameswf
