#include "swf/shape/shape_tag_loaders.h"

#include "swf/movie_definition_sub.h"
#include "swf/shape/morph2_character_def.h"
#include "swf/shape/shape_character_def.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"

namespace gameswf {

void define_shape_loader(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const int id = in->read_u16();
    smart_ptr<shape_character_def> shape = new shape_character_def(m->player_ref());
    shape->read_shape_tag(in, tag_code, true, m);
    m->define_character(id, shape.get());
}

void define_morph_shape_loader(swf_stream* in, int tag_code, movie_definition_sub* m)
{
    const int id = in->read_u16();
    smart_ptr<morph2_character_def> morph = new morph2_character_def(m->player_ref());
    morph->read_morph_shape(in, tag_code, m);
    m->define_character(id, morph.get());
}

void register_shape_tag_loaders()
{
    register_tag_loader(2, define_shape_loader);
    register_tag_loader(22, define_shape_loader);
    register_tag_loader(32, define_shape_loader);
    register_tag_loader(83, define_shape_loader);
    register_tag_loader(46, define_morph_shape_loader);
    register_tag_loader(84, define_morph_shape_loader);
}

}  // namespace gameswf
