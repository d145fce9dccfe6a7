#include "swf/swf_utf8.h"

namespace gameswf {

namespace {

constexpr uint32_t k_utf8_replacement = 0xFFFD;

}  // namespace

uint32_t decode_utf8(const char** cursor)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(*cursor);
    uint32_t b0 = *p;
    if (b0 == 0) {
        return 0;
    }
    ++p;
    *cursor = reinterpret_cast<const char*>(p);
    if (b0 < 0x80) {
        return b0;
    }
    int count;
    uint32_t value;
    uint32_t smallest;
    if ((b0 & 0xE0) == 0xC0) {
        count = 1;
        value = b0 & 0x1F;
        smallest = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        count = 2;
        value = b0 & 0x0F;
        smallest = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        count = 3;
        value = b0 & 0x07;
        smallest = 0x10000;
    } else if ((b0 & 0xFC) == 0xF8) {
        count = 4;
        value = b0 & 0x03;
        smallest = 0x200000;
    } else if ((b0 & 0xFE) == 0xFC) {
        count = 5;
        value = b0 & 0x01;
        smallest = 0x4000000;
    } else {
        return k_utf8_replacement;
    }
    uint32_t second = 0;
    for (int i = 0; i < count; ++i) {
        uint32_t b = *p;
        if (b == 0) {
            return 0;
        }
        if ((b & 0xC0) != 0x80) {
            return k_utf8_replacement;
        }
        if (i == 0) {
            second = b;
        }
        value = (value << 6) | (b & 0x3F);
        ++p;
        *cursor = reinterpret_cast<const char*>(p);
    }
    if (value < smallest) {
        return k_utf8_replacement;
    }
    if (count == 2 && ((b0 == 0xED && second >= 0xA0) || value == 0xFFFE || value == 0xFFFF)) {
        return k_utf8_replacement;
    }
    return value;
}

void encode_utf8(char* buffer, int* index, uint32_t c)
{
    int i = *index;
    auto put = [&](uint32_t byte) { buffer[i++] = char(byte & 0xFF); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c <= 0xFFFF) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else if (c <= 0x1FFFFF) {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else if (c <= 0x3FFFFFF) {
        put(0xF8 | (c >> 24));
        put(0x80 | ((c >> 18) & 0x3F));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else if (c <= 0x7FFFFFFF) {
        put(0xFC | (c >> 30));
        put(0x80 | ((c >> 24) & 0x3F));
        put(0x80 | ((c >> 18) & 0x3F));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    *index = i;
}

}  // namespace gameswf
