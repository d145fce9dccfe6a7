#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "swf/swf_string.h"

namespace gameswf {

class swf_file;

// The SWF bit reader over a byte source (not owned), with the stack of the
// open tags' end positions. Every byte-aligned read aligns first (drops the
// bits left in the bit buffer). Every read is bounded by the innermost open
// tag's end and by the source: bytes beyond either read as 0, so a damaged
// movie yields zeros, never a read outside the data. No read reports an
// error. Bytes inside the innermost open tag are read ahead into a small
// buffer, so bit fields cost no call into the source per byte; the source
// is never read beyond that tag's end ahead of need.
class swf_stream {
public:
    explicit swf_stream(swf_file* input);
    swf_stream(const swf_stream&) = delete;
    swf_stream& operator=(const swf_stream&) = delete;

    // Drops the bits left in the current byte.
    void align()
    {
        m_unused_bits = 0;
        m_current_byte = 0;
    }

    // Bit fields, most significant bit first; 0 bits read as 0 and counts
    // above 32 as 32. Signed fields are sign-extended from their top bit.
    uint32_t read_uint(int bits)
    {
        // A field inside the current byte's unused (low) bits.
        if (bits > 0 && bits <= m_unused_bits) {
            m_unused_bits -= bits;
            return (uint32_t(m_current_byte) >> m_unused_bits) & ((1u << bits) - 1);
        }
        return read_uint_spanning(bits);
    }
    int32_t read_sint(int bits);
    bool read_bool() { return read_uint(1) != 0; }

    uint8_t read_u8();
    int8_t read_s8() { return int8_t(read_u8()); }
    uint16_t read_u16();
    int16_t read_s16() { return int16_t(read_u16()); }
    uint32_t read_u32();
    int32_t read_s32() { return int32_t(read_u32()); }
    // 16.16 and 8.8 signed fixed point, IEEE single and half precision.
    float read_fixed() { return float(read_s32()) / 65536.0f; }
    float read_fixed8() { return float(read_s16()) / 256.0f; }
    float read_float();
    float read_float16();
    // EncodedU32: 1 to 5 bytes of 7 bits each, low bits first.
    uint32_t read_encoded_u32();

    // Reads count bytes into dst; answers how many came from the data (the
    // rest of dst is zeroed).
    int read_bytes(void* dst, int count);
    // Moves forward count bytes, not past the innermost tag's end.
    void skip_bytes(int count);

    // A zero-terminated text (the terminator is consumed, not kept).
    void read_string(swf_string* out);
    swf_string read_string();
    // A text with a UI8 length before it.
    void read_string_with_length(swf_string* out);
    swf_string read_string_with_length();

    int get_position();
    int tell() { return get_position(); }
    // Aligns and moves the source to the position.
    void set_position(int position);

    // Reads a RECORDHEADER (short or long form), pushes the tag's end and
    // answers the tag code. The end never lies beyond the enclosing open
    // tag's end (a nested tag that claims more is cut there).
    int open_tag();
    // Pops the innermost tag's end and moves the source there. Nothing
    // happens when no tag is open.
    void close_tag();
    // The innermost open tag's end, INT_MAX when none is open.
    int get_tag_end_position() const { return m_tag_stack.empty() ? INT_MAX : m_tag_stack.back().end; }
    // Where the innermost tag said it ends before it was cut to its
    // enclosing tag (INT64_MAX when none is open).
    int64_t get_declared_tag_end_position() const
    {
        return m_tag_stack.empty() ? INT64_MAX : m_tag_stack.back().declared_end;
    }
    int get_open_tag_count() const { return int(m_tag_stack.size()); }
    // Bytes left before the innermost tag's end (INT_MAX when none is open).
    int get_tag_bytes_left();

    swf_file* get_underlying_stream() const { return m_input; }

private:
    struct open_tag_end {
        int end;
        int64_t declared_end;
    };

    // How many of count bytes the innermost open tag still holds.
    int bounded(int count);
    // A bit field that takes bytes beyond the current one.
    uint32_t read_uint_spanning(int bits);
    // Reads count bytes at the position without aligning (bounded, the rest
    // zeroed); answers how many came from the data.
    int read_raw(void* dst, int count);
    // The next byte for the bit reader (0 beyond the tag or the data).
    uint8_t next_bit_byte()
    {
        if (m_ahead_pos < m_ahead_len &&
            (m_tag_stack.empty() || m_ahead_start + m_ahead_pos < m_tag_stack.back().end)) {
            return m_ahead[m_ahead_pos++];
        }
        uint8_t b = 0;
        read_raw(&b, 1);
        return b;
    }

    static constexpr int k_read_ahead = 512;

    swf_file* m_input;
    uint8_t m_current_byte = 0;
    int m_unused_bits = 0;
    // Read-ahead: m_ahead[0 .. m_ahead_len) are the source's bytes from
    // position m_ahead_start; the next byte is m_ahead[m_ahead_pos]. While
    // m_ahead_len > 0 the source stands at m_ahead_start + m_ahead_len.
    int m_ahead_start = 0;
    int m_ahead_pos = 0;
    int m_ahead_len = 0;
    uint8_t m_ahead[k_read_ahead];
    std::vector<open_tag_end> m_tag_stack;
};

}  // namespace gameswf
