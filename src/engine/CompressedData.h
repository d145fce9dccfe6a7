#pragma once

#include <cstdint>

namespace cocos2d {

// Expanded data larger than this is refused: compressed resources also arrive
// from downloads, and a few kilobytes of zlib can claim gigabytes.
constexpr uint32_t kMaxInflatedSize = 256u * 1024u * 1024u;

// Expands a zlib or gzip stream of unknown expanded size. On success *out
// holds the bytes (new[]; release with delete[]) and their number is returned;
// on failure *out is null and the result is 0.
uint32_t inflateMemory(const unsigned char* in, int32_t inLength, unsigned char** out);

// Expands a CCZ container ("CCZ!", big-endian 16-byte header, one zlib
// stream). On success *out holds exactly the header's expanded length (malloc;
// release with free) and that length is returned; otherwise -1, with *out null
// or untouched when the header itself is refused.
int32_t inflateCCZ(const unsigned char* in, int32_t inLength, unsigned char** out);

} // namespace cocos2d
