#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// An MD5 digest (RFC 1321). Feed bytes with update, then finalize once; the
// digest is valid afterwards.
class MD5 {
public:
    MD5();
    MD5(const void* bytes, size_t length);

    void update(const void* bytes, size_t length);
    void finalize();

    bool finalized() const { return finalized_; }
    // The 16 digest bytes; zeros before finalize.
    const uint8_t* digest() const { return digest_; }
    // The digest as 32 lowercase hexadecimal digits, or "" before finalize.
    std::string hexdigest() const;

private:
    void transform(const uint8_t block[64]);

    uint32_t state_[4];
    uint32_t count_[2]; // bit count, low word first
    uint8_t buffer_[64];
    uint8_t digest_[16];
    bool finalized_ = false;
};

// The MD5 of the text's bytes in lowercase hexadecimal; the empty text gives
// the empty string, not the digest of zero bytes (translation keys rely on it).
std::string md5Hex(const std::string& text);
