#pragma once

#include <cstdint>
#include <vector>

#include "swf/script/ref_counted.h"

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// One ActionScript 3 code block of a DoABC tag. A movie keeps the block of
// its last DoABC tag (movie_def_impl::install_script_code). The block is held
// as the bytes of the tag after its flags and name; the AVM2 reader builds
// its pools, methods, classes and scripts from them.
class abc_def : public ref_counted {
public:
    // Largest block kept; a longer tag keeps nothing.
    static constexpr int kMaxBlockBytes = 16 * 1024 * 1024;

    abc_def() = default;

    // Reads the rest of the open tag (never past its end).
    void read(swf_stream* in, movie_definition_sub* movie);

    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace gameswf
