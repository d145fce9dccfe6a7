#include "core/MD5.h"

#include <cstdio>
#include <cstring>

namespace md5_detail {

inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
inline uint32_t fF(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
inline uint32_t fG(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
inline uint32_t fH(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t fI(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

// Per-round shift amounts and the sine-derived constants of RFC 1321.
const int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

} // namespace md5_detail

MD5::MD5()
{
    state_[0] = 0x67452301;
    state_[1] = 0xefcdab89;
    state_[2] = 0x98badcfe;
    state_[3] = 0x10325476;
    count_[0] = count_[1] = 0;
    std::memset(buffer_, 0, sizeof buffer_);
    std::memset(digest_, 0, sizeof digest_);
}

MD5::MD5(const void* bytes, size_t length) : MD5()
{
    update(bytes, length);
    finalize();
}

void MD5::transform(const uint8_t block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = md5_detail::fF(b, c, d);
            g = i;
        } else if (i < 32) {
            f = md5_detail::fG(b, c, d);
            g = (5 * i + 1) & 15;
        } else if (i < 48) {
            f = md5_detail::fH(b, c, d);
            g = (3 * i + 5) & 15;
        } else {
            f = md5_detail::fI(b, c, d);
            g = (7 * i) & 15;
        }
        const uint32_t next = b + md5_detail::rotl(a + f + md5_detail::kSine[i] + x[g], md5_detail::kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::update(const void* bytes, size_t length)
{
    if (finalized_) {
        std::fputs("MD5::update:  Can't update a finalized digest!\n", stderr);
        return;
    }
    const uint8_t* in = static_cast<const uint8_t*>(bytes);
    size_t index = (count_[0] >> 3) & 0x3F;
    const uint64_t bits = (uint64_t(count_[1]) << 32 | count_[0]) + uint64_t(length) * 8;
    count_[0] = uint32_t(bits);
    count_[1] = uint32_t(bits >> 32);

    size_t i = 0;
    const size_t room = 64 - index;
    if (length >= room) {
        std::memcpy(buffer_ + index, in, room);
        transform(buffer_);
        for (i = room; i + 63 < length; i += 64)
            transform(in + i);
        index = 0;
    }
    if (length > i)
        std::memcpy(buffer_ + index, in + i, length - i);
}

void MD5::finalize()
{
    if (finalized_) {
        std::fputs("MD5::finalize:  Already finalized this digest!\n", stderr);
        return;
    }
    uint8_t bits[8];
    for (int i = 0; i < 4; ++i) {
        bits[i] = uint8_t(count_[0] >> (8 * i));
        bits[4 + i] = uint8_t(count_[1] >> (8 * i));
    }
    static const uint8_t padding[64] = {0x80};
    const size_t index = (count_[0] >> 3) & 0x3F;
    const size_t padLen = index < 56 ? 56 - index : 120 - index;
    update(padding, padLen);
    update(bits, 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            digest_[i * 4 + j] = uint8_t(state_[i] >> (8 * j));
    // The working state held the message; clear it like the reference does.
    std::memset(buffer_, 0, sizeof buffer_);
    finalized_ = true;
}

std::string MD5::hexdigest() const
{
    if (!finalized_)
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        out[size_t(i) * 2] = hex[digest_[i] >> 4];
        out[size_t(i) * 2 + 1] = hex[digest_[i] & 15];
    }
    return out;
}

std::string md5Hex(const std::string& text)
{
    if (text.empty())
        return std::string();
    return MD5(text.data(), text.size()).hexdigest();
}
