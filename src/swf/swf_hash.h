#pragma once

#include <cstddef>
#include <cstdint>

namespace gameswf {

// The sdbm hash of the player's integer-keyed tables: h = 5381, then for
// each byte of the key from the most significant to the least
// h = h * 65599 + byte, in 32 bits.
inline uint32_t sdbm_hash(uint64_t key, int byte_count)
{
    uint32_t h = 5381;
    for (int i = byte_count - 1; i >= 0; --i) {
        h = h * 65599u + uint32_t((key >> (8 * i)) & 0xFF);
    }
    return h;
}

struct swf_int_hash {
    size_t operator()(int32_t key) const { return sdbm_hash(uint32_t(key), 4); }
};

// Tables keyed by an object's address.
struct swf_pointer_hash {
    size_t operator()(const void* p) const { return sdbm_hash(uint64_t(reinterpret_cast<uintptr_t>(p)), 8); }
};

}  // namespace gameswf
