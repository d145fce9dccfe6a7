#include "swf/character_def.h"
#include "swf/display/generic_character.h"
#include "swf/display/place_object_2.h"
#include "swf/display/remove_object_2.h"
#include "swf/display/set_background_color.h"
#include "swf/tag_loader.h"

namespace gameswf {

void register_display_list_tag_loaders()
{
    register_tag_loader(4, &load_place_object);
    register_tag_loader(26, &load_place_object);
    register_tag_loader(70, &load_place_object);
    register_tag_loader(5, &load_remove_object);
    register_tag_loader(28, &load_remove_object);
    register_tag_loader(9, &load_set_background_color);
    // Definitions placed by these tags without an instance class of their
    // own show as generic characters.
    generic_character::install_instance_maker();
}

}  // namespace gameswf
