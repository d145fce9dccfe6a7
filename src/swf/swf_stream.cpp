#include "swf/swf_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "swf/swf_file.h"

namespace gameswf {

swf_stream::swf_stream(swf_file* input) : m_input(input) {}

int swf_stream::bounded(int count)
{
    if (count <= 0 || !m_input) {
        return 0;
    }
    if (m_tag_stack.empty()) {
        return count;
    }
    int64_t left = int64_t(m_tag_stack.back().end) - get_position();
    return int(std::clamp<int64_t>(left, 0, count));
}

int swf_stream::get_tag_bytes_left()
{
    if (m_tag_stack.empty()) {
        return INT_MAX;
    }
    return bounded(INT_MAX);
}

int swf_stream::read_raw(void* dst, int count)
{
    if (!dst || count <= 0) {
        return 0;
    }
    char* out = static_cast<char*>(dst);
    int n = bounded(count);
    int got = 0;
    // What the read-ahead holds first.
    const int buffered = std::min(n, m_ahead_len - m_ahead_pos);
    if (buffered > 0) {
        std::memcpy(out, m_ahead + m_ahead_pos, size_t(buffered));
        m_ahead_pos += buffered;
        got = buffered;
        n -= buffered;
    }
    if (n > 0) {
        // The source stands at the position now: the read-ahead is used up.
        m_ahead_len = 0;
        m_ahead_pos = 0;
        if (n >= k_read_ahead || m_tag_stack.empty()) {
            got += std::max(0, m_input->read(out + got, n));
        } else {
            // Read ahead up to the innermost tag's end.
            const int start = m_input->tell();
            const int want = int(std::clamp<int64_t>(int64_t(m_tag_stack.back().end) - start, n, k_read_ahead));
            const int filled = std::max(0, m_input->read(m_ahead, want));
            if (filled > 0) {
                m_ahead_start = start;
                m_ahead_len = filled;
                const int take = std::min(n, filled);
                std::memcpy(out + got, m_ahead, size_t(take));
                m_ahead_pos = take;
                got += take;
            }
        }
    }
    if (got < count) {
        std::memset(out + got, 0, size_t(count - got));
    }
    return got;
}

int swf_stream::read_bytes(void* dst, int count)
{
    align();
    return read_raw(dst, count);
}

void swf_stream::skip_bytes(int count)
{
    align();
    int n = bounded(count);
    if (n > 0) {
        set_position(get_position() + n);
    }
}

uint8_t swf_stream::read_u8()
{
    uint8_t b = 0;
    read_bytes(&b, 1);
    return b;
}

uint16_t swf_stream::read_u16()
{
    uint8_t b[2];
    read_bytes(b, 2);
    return uint16_t(b[0] | (b[1] << 8));
}

uint32_t swf_stream::read_u32()
{
    uint8_t b[4];
    read_bytes(b, 4);
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

float swf_stream::read_float()
{
    uint32_t bits = read_u32();
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

float swf_stream::read_float16()
{
    uint16_t h = read_u16();
    int sign = (h >> 15) & 1;
    int exponent = (h >> 10) & 0x1F;
    int mantissa = h & 0x3FF;
    float value;
    if (exponent == 0) {
        value = std::ldexp(float(mantissa), -24);
    } else if (exponent == 31) {
        value = mantissa ? NAN : INFINITY;
    } else {
        value = std::ldexp(float(mantissa | 0x400), exponent - 25);
    }
    return sign ? -value : value;
}

uint32_t swf_stream::read_encoded_u32()
{
    uint32_t result = 0;
    for (int i = 0; i < 5; ++i) {
        uint32_t b = read_u8();
        result |= (b & 0x7F) << (7 * i);
        if (!(b & 0x80)) {
            break;
        }
    }
    return result;
}

uint32_t swf_stream::read_uint_spanning(int bits)
{
    if (bits <= 0) {
        return 0;
    }
    bits = std::min(bits, 32);
    // The unused bits are the low bits of the current byte; whole bytes are
    // appended below them until the field fits (at most 7 + 32 bits).
    uint64_t acc = m_current_byte & ((1u << m_unused_bits) - 1);
    int have = m_unused_bits;
    while (have < bits) {
        acc = (acc << 8) | next_bit_byte();
        have += 8;
    }
    m_unused_bits = have - bits;
    m_current_byte = uint8_t(acc);
    return uint32_t((acc >> m_unused_bits) & ((uint64_t(1) << bits) - 1));
}

int32_t swf_stream::read_sint(int bits)
{
    if (bits <= 0) {
        return 0;
    }
    bits = std::min(bits, 32);
    uint32_t value = read_uint(bits);
    if (bits < 32 && (value & (1u << (bits - 1)))) {
        value |= ~0u << bits;
    }
    return int32_t(value);
}

void swf_stream::read_string(swf_string* out)
{
    std::string text;
    for (;;) {
        uint8_t c = read_u8();
        if (c == 0) {
            break;
        }
        text.push_back(char(c));
    }
    if (out) {
        *out = text;
    }
}

swf_string swf_stream::read_string()
{
    swf_string text;
    read_string(&text);
    return text;
}

void swf_stream::read_string_with_length(swf_string* out)
{
    int length = read_u8();
    char buffer[256];
    int got = read_bytes(buffer, length);
    if (out) {
        *out = swf_string(buffer, got);
    }
}

swf_string swf_stream::read_string_with_length()
{
    swf_string text;
    read_string_with_length(&text);
    return text;
}

int swf_stream::get_position()
{
    if (m_ahead_len > 0) {
        return m_ahead_start + m_ahead_pos;
    }
    return m_input ? m_input->tell() : 0;
}

void swf_stream::set_position(int position)
{
    align();
    // Inside the read-ahead the source stays where it is (no seek back).
    if (m_ahead_len > 0 && position >= m_ahead_start && position <= m_ahead_start + m_ahead_len) {
        m_ahead_pos = position - m_ahead_start;
        return;
    }
    m_ahead_len = 0;
    m_ahead_pos = 0;
    if (m_input) {
        m_input->seek(position);
    }
}

int swf_stream::open_tag()
{
    align();
    uint16_t header = read_u16();
    int code = header >> 6;
    int64_t length = header & 0x3F;
    if (length == 0x3F) {
        length = read_u32();
    }
    int64_t declared_end = int64_t(get_position()) + length;
    int64_t end = std::min<int64_t>(declared_end, INT_MAX);
    if (!m_tag_stack.empty()) {
        end = std::min<int64_t>(end, m_tag_stack.back().end);
    }
    m_tag_stack.push_back({int(end), declared_end});
    return code;
}

void swf_stream::close_tag()
{
    if (m_tag_stack.empty()) {
        return;
    }
    int end = m_tag_stack.back().end;
    m_tag_stack.pop_back();
    set_position(end);
}

}  // namespace gameswf
