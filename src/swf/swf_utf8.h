#pragma once

#include <cstdint>

namespace gameswf {

// Decodes the UTF-8 character at *cursor and moves the cursor past the bytes
// it used. A zero byte answers 0 and leaves the cursor. Bad input never stops
// decoding: a stray continuation byte, 0xFE, 0xFF, an overlong form, a
// surrogate or U+FFFE/U+FFFF gives U+FFFD; a sequence cut by a byte that is
// not a continuation gives U+FFFD and leaves the cursor on that byte (so it
// starts the next character); one cut by a zero byte answers 0 with the
// cursor on the zero. Forms of up to 6 bytes are decoded (no limit at
// U+10FFFF). The text must be zero-terminated.
uint32_t decode_utf8(const char** cursor);

// Writes c as 1 to 6 UTF-8 bytes at buffer[*index] and advances *index; no
// terminator. A value with the top bit set writes nothing. The buffer needs
// room for 6 bytes.
void encode_utf8(char* buffer, int* index, uint32_t c);

}  // namespace gameswf
