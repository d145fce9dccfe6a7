#pragma once

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// DefineShape, DefineShape2, DefineShape3, DefineShape4 (2, 22, 32, 83).
void define_shape_loader(swf_stream* in, int tag_code, movie_definition_sub* m);
// DefineMorphShape, DefineMorphShape2 (46, 84).
void define_morph_shape_loader(swf_stream* in, int tag_code, movie_definition_sub* m);

}  // namespace gameswf
