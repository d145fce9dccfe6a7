#include "swf/tag_loader.h"
#include "swf/text/edit_text_character_def.h"
#include "swf/text/text_character_def.h"

namespace gameswf {

void register_text_tag_loaders()
{
    register_tag_loader(11, &load_static_text);
    register_tag_loader(33, &load_static_text);
    register_tag_loader(37, &load_edit_text);
}

}  // namespace gameswf
