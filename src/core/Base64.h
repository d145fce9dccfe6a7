#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The reusable output buffer of decodeBase64. Each call reuses or grows it;
// the decoder frees it when it goes away, so a pointer returned by
// decodeBase64 lives until the next call or the decoder's end.
class Base64Decoder {
public:
    Base64Decoder() = default;
    ~Base64Decoder();
    Base64Decoder(const Base64Decoder&) = delete;
    Base64Decoder& operator=(const Base64Decoder&) = delete;

    uint32_t capacity() const { return capacity_; }

private:
    friend const uint8_t* decodeBase64(Base64Decoder&, const char*, uint32_t*, int*);
    uint8_t* buffer_ = nullptr;
    uint32_t capacity_ = 0;
};

// Error codes of decodeBase64.
enum Base64Error {
    Base64Ok = 0,
    Base64BadCount = 18,   // significant characters not a multiple of 4
    Base64Illegal = 19,    // a character outside the alphabet
    Base64Truncated = 20,  // padding or end of text where data was expected
    Base64TooLong = 21,    // more data than the computed length
};

// Decodes zero-terminated Base64 (RFC 4648 alphabet; tab, line feed, carriage
// return and space are skipped). Returns the decoder's buffer, or null.
// outLength gets the length computed from the text (also when decoding then
// fails); outError one of Base64Error. After error 20 the bytes decoded so far
// are returned and the rest of the computed length is zero.
const uint8_t* decodeBase64(Base64Decoder& decoder, const char* text, uint32_t* outLength = nullptr,
                            int* outError = nullptr);
inline const uint8_t* decodeBase64(Base64Decoder& decoder, const std::string& text, uint32_t* outLength = nullptr,
                                   int* outError = nullptr)
{
    return decodeBase64(decoder, text.c_str(), outLength, outError);
}

// Encodes bytes as Base64 (RFC 4648 alphabet, "=" padding).
std::string encodeBase64(const std::vector<uint8_t>& bytes);
