#pragma once

#include "swf/bitmap_info.h"

namespace gameswf::render {

// The empty bitmap made when no render handler exists: size 0, draws
// nothing.
class bogus_bi : public bitmap_info {};

} // namespace gameswf::render
