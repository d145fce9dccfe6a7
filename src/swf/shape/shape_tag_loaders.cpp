#include "swf/shape/shape_tag_loaders.h"

#include "swf/display/character.h"
#include "swf/movie_definition_sub.h"
#include "swf/shape/morph2_character_def.h"
#include "swf/shape/shape_character_def.h"
#include "swf/swf_stream.h"
#include "swf/tag_loader.h"

namespace gameswf {

namespace {

// A display object as shapes draw it: its world transforms, blend mode and
// morph ratio, and its parent's pixel scale (1 without a live parent).
bool viewDisplayObject(character* instance, shape_character_def::instance_view* view)
{
    view->world_matrix = instance->world_matrix();
    view->world_cxform = instance->world_cxform();
    view->blend_mode = instance->get_blend_mode();
    view->ratio = instance->get_ratio();
    character* parent = instance->get_parent();
    view->pixel_scale = parent != nullptr ? parent->pixel_scale() : 1.0f;
    return true;
}

}  // namespace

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
    shape_character_def::set_instance_viewer(&viewDisplayObject);
}

}  // namespace gameswf
