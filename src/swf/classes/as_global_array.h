#pragma once

#include "swf/script/as_c_function.h"

namespace gameswf {

// The global "Array": a native function of its player whose routine is the
// Array constructor; it carries the sort-flag constants as members.
class as_global_array : public as_c_function {
public:
    explicit as_global_array(player* p);
    ~as_global_array() override;
};

} // namespace gameswf
