#include "swf/classes/as_global_array.h"

#include "swf/classes/as_array.h"

namespace gameswf {

as_global_array::as_global_array(player* p) : as_c_function(p, as_global_array_ctor) {}

as_global_array::~as_global_array() = default;

} // namespace gameswf
