#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "swf/swf_file.h"
#include "swf/swf_stream.h"

// Builds SWF byte records in tests: bit fields most significant bit first,
// little-endian integers, tag headers.
namespace swf_test {

class BitWriter {
public:
    void bits(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            if (used_ == 0) {
                bytes_.push_back(0);
            }
            if ((value >> i) & 1u) {
                bytes_.back() |= uint8_t(0x80u >> used_);
            }
            used_ = (used_ + 1) % 8;
        }
    }
    void sbits(int32_t value, int count)
    {
        bits(uint32_t(value) & (count >= 32 ? ~0u : ((1u << count) - 1)), count);
    }
    void align() { used_ = 0; }
    void u8(uint32_t v)
    {
        align();
        bytes_.push_back(uint8_t(v));
    }
    void u16(uint32_t v)
    {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void text(const std::string& s, bool terminate = true)
    {
        for (char c : s) {
            u8(uint8_t(c));
        }
        if (terminate) {
            u8(0);
        }
    }
    void raw(const std::vector<uint8_t>& more)
    {
        align();
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }
    // A tag with its body; the long header form when asked or needed.
    void tag(int code, const std::vector<uint8_t>& body, bool long_form = false)
    {
        if (long_form || body.size() >= 63) {
            u16(uint32_t(code << 6) | 0x3F);
            u32(uint32_t(body.size()));
        } else {
            u16(uint32_t(code << 6) | uint32_t(body.size()));
        }
        raw(body);
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    int used_ = 0;
};

// A stream over a memory copy of the bytes.
struct MemoryStream {
    explicit MemoryStream(const std::vector<uint8_t>& bytes)
        : file(gameswf::swf_file::open_memory_copy(bytes.data(), int(bytes.size()))), in(file.get())
    {
    }
    std::unique_ptr<gameswf::swf_file> file;
    gameswf::swf_stream in;
};

}  // namespace swf_test
