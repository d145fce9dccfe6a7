#include "core/Base64.h"

#include <cstdlib>
#include <cstring>

namespace base64_detail {

enum : int { Pad = 64, Skip = 65, End = 66, Bad = 67 };

struct Table {
    unsigned char cls[256];
    Table()
    {
        std::memset(cls, Bad, sizeof cls);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            cls[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i);
        cls[static_cast<unsigned char>('=')] = Pad;
        cls[static_cast<unsigned char>('\t')] = Skip;
        cls[static_cast<unsigned char>('\n')] = Skip;
        cls[static_cast<unsigned char>('\r')] = Skip;
        cls[static_cast<unsigned char>(' ')] = Skip;
        cls[0] = End;
    }
};

inline int classOf(char c)
{
    static const Table table;
    return table.cls[static_cast<unsigned char>(c)];
}

} // namespace base64_detail

Base64Decoder::~Base64Decoder() { std::free(buffer_); }

const uint8_t* decodeBase64(Base64Decoder& decoder, const char* text, uint32_t* outLength, int* outError)
{
    namespace bd = base64_detail;
    int error = Base64Ok;
    if (!text)
        text = "";

    // First pass: the decoded length.
    uint64_t count = 0;
    const char* end = text;
    bool illegal = false;
    for (; *end; ++end) {
        const int c = bd::classOf(*end);
        if (c < 64 || c == bd::Pad)
            ++count;
        else if (c == bd::Bad)
            illegal = true;
    }
    uint64_t padding = 0;
    for (const char* p = end; p != text && p[-1] == '='; --p)
        ++padding;
    uint64_t length = illegal ? 0 : (3 * count - 3 * padding) / 4;
    if (illegal)
        error = Base64Illegal;
    else if (count % 4 != 0)
        error = Base64BadCount;
    // The buffer's capacity is 32-bit; a text this long is refused whole.
    if (length >= 0xFFFFFFFFull)
        length = 0;
    if (outLength)
        *outLength = uint32_t(length);
    if (length == 0) {
        if (outError)
            *outError = error;
        return nullptr;
    }

    if (!decoder.buffer_ || decoder.capacity_ < length + 1) {
        uint8_t* grown = static_cast<uint8_t*>(std::realloc(decoder.buffer_, size_t(length + 1)));
        if (!grown) {
            if (outError)
                *outError = Base64TooLong;
            return nullptr;
        }
        decoder.buffer_ = grown;
        decoder.capacity_ = uint32_t(length + 1);
    }
    uint8_t* out = decoder.buffer_;
    // Callers read the computed length even after a short decode: never let
    // them see a previous call's bytes.
    std::memset(out, 0, size_t(length + 1));

    // Second pass.
    error = Base64Ok;
    uint64_t written = 0;
    int group[4] = {0, 0, 0, 0};
    int place = 0;
    const uint8_t* result = out;
    for (const char* p = text;; ++p) {
        const int c = bd::classOf(*p);
        if (c == bd::Skip)
            continue;
        if (c == bd::Bad) {
            error = Base64Illegal;
            result = nullptr;
            break;
        }
        if (c == bd::End) {
            if (place != 0)
                error = Base64Truncated;
            break;
        }
        if (c == bd::Pad) {
            // Padding ends the data: fine at a group's start or in its last
            // two places once every byte is written.
            if (place == 1 || written != length)
                error = Base64Truncated;
            break;
        }
        if (written == length) {
            // More data than the first pass counted (padding in the middle of
            // the text): never write past the computed length.
            error = Base64TooLong;
            result = nullptr;
            break;
        }
        group[place] = c;
        if (place == 1)
            out[written++] = uint8_t(group[0] * 4 + group[1] / 16);
        else if (place == 2)
            out[written++] = uint8_t((group[1] % 16) * 16 + group[2] / 4);
        else if (place == 3)
            out[written++] = uint8_t((group[2] % 4) * 64 + group[3]);
        place = (place + 1) % 4;
    }
    if (outError)
        *outError = error;
    return result;
}

std::string encodeBase64(const std::vector<uint8_t>& bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (n > 1)
            v |= uint32_t(bytes[i + 1]) << 8;
        if (n > 2)
            v |= bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[v & 63] : '=';
    }
    return out;
}
