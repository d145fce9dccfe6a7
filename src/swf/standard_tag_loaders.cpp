#include "swf/tag_loader.h"

namespace gameswf {

namespace {

void register_every_tag_loader_family()
{
    register_movie_tag_loaders();
    register_import_tag_loaders();
    register_frame_tag_loaders();
    register_display_list_tag_loaders();
    register_bitmap_tag_loaders();
    register_shape_tag_loaders();
    register_font_tag_loaders();
    register_sound_tag_loaders();
    register_button_tag_loaders();
    register_text_tag_loaders();
    register_video_tag_loaders();
}

} // namespace

void register_standard_tag_loaders()
{
    fill_tag_loaders_once(&register_every_tag_loader_family);
}

} // namespace gameswf
