#include "swf/script/as_object_interface.h"

namespace gameswf {

as_object_interface::~as_object_interface() {}

}  // namespace gameswf
