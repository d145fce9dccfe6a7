#pragma once

#include <cstdint>
#include <memory>

namespace cocos2d {

// A whole file read into memory; owns its buffer. Empty (null, 0) when the
// file could not be read.
class CCFileData {
public:
    CCFileData() = default;
    CCFileData(std::unique_ptr<uint8_t[]> bytes, uint64_t size) : bytes_(std::move(bytes)), size_(size) {}

    uint8_t* getBytes() const { return bytes_.get(); }
    uint64_t getSize() const { return size_; }

private:
    std::unique_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
};

} // namespace cocos2d
