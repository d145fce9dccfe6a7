#pragma once

#include "swf/script/smart_ptr.h"
#include "swf/script/as_object.h"

namespace gameswf {

// One block of an ActionScript 1/2 "with" statement: the object whose
// members the block's names reach first, and where the block ends.
struct with_stack_entry {
    smart_ptr<as_object> m_object;
    int m_block_end_pc = 0;

    with_stack_entry() = default;
    with_stack_entry(as_object* obj, int end) : m_object(obj), m_block_end_pc(end) {}
};

}  // namespace gameswf
