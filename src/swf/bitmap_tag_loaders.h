#pragma once

#include <cstdint>
#include <string>

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// The loaders of the bitmap tags (register_bitmap_tag_loaders installs
// them): DefineBits (6), JPEGTables (8), DefineBitsLossless (20),
// DefineBitsJPEG2 (21), DefineBitsJPEG3 (35), DefineBitsLossless2 (36).
// Each registers a bitmap character under the tag's character id.
void load_define_bits_jpeg(swf_stream* in, int tag_code, movie_definition_sub* m);
void load_jpeg_tables(swf_stream* in, int tag_code, movie_definition_sub* m);
void load_define_bits_lossless(swf_stream* in, int tag_code, movie_definition_sub* m);
void load_define_bits_jpeg3(swf_stream* in, int tag_code, movie_definition_sub* m);
void load_define_bits_lossless2(swf_stream* in, int tag_code, movie_definition_sub* m);

// One bitmap tag of a bitmap reload (codes 6, 21, 35 and 36): decodes its
// image as the loaders do and hands it to the bitmap the movie already has
// under the tag's id; an id without a bitmap character changes nothing.
// register_bitmap_tag_loaders installs it as the movies' bitmap reloader.
void reload_bitmap_tag(swf_stream* in, int tag_code, movie_definition_sub* m);

// The engine texture key of a movie's bitmap: the movie's library key (path
// and query, so two versions of a movie never share textures), "_" and the
// character id; empty once the movie's player has gone.
std::string bitmap_texture_name(movie_definition_sub* m, int character_id);

} // namespace gameswf
