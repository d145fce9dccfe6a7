#pragma once

#include <cstdint>
#include <memory>

namespace cocos2d {

// Bytes passed between the resource manager and their users (textures,
// animations). The ownership kind says how the bytes are released; any kind
// other than Malloc or NewArray leaves them alone, and the keeper (released
// after the bytes) holds whatever owns them then.
class CCData {
public:
    enum Ownership : int32_t {
        NotOwned = 0,
        Malloc = 1,   // released with free
        NewArray = 2, // released with delete[]
    };

    CCData() = default;
    CCData(int32_t ownership, uint8_t* bytes, uint64_t size, std::shared_ptr<void> keeper = {})
        : ownership(ownership), bytes(bytes), size(size), keeper(std::move(keeper)) {}
    ~CCData();

    CCData(const CCData&) = delete;
    CCData& operator=(const CCData&) = delete;

    // A copy of the bytes in a buffer of its own (NewArray).
    static std::shared_ptr<CCData> copyOf(const void* bytes, uint64_t size);

    int32_t ownership = NotOwned;
    uint8_t* bytes = nullptr;
    uint64_t size = 0;
    std::shared_ptr<void> keeper;
};

using CCDataPtr = std::shared_ptr<CCData>;

} // namespace cocos2d
