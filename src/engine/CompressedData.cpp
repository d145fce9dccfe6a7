#include "engine/CompressedData.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace cocos2d {

uint32_t inflateMemory(const unsigned char* in, int32_t inLength, unsigned char** out)
{
    if (!out)
        return 0;
    *out = nullptr;
    if (!in || inLength <= 0)
        return 0;

    size_t size = 256 * 1024;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size]);
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = uInt(inLength);
    stream.next_out = buffer.get();
    stream.avail_out = uInt(size);
    // 15 + 32: a zlib or a gzip header, detected from the data.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return 0;

    for (;;) {
        const int ret = inflate(&stream, Z_SYNC_FLUSH);
        if (ret == Z_STREAM_END)
            break;
        if (ret != Z_OK) {
            // Data, memory or dictionary errors; a buffer or stream error means
            // the input ended before the stream did (truncated data).
            inflateEnd(&stream);
            return 0;
        }
        if (stream.avail_out > 0)
            continue; // progress without a full buffer: let zlib say why it stopped
        if (size >= kMaxInflatedSize) {
            inflateEnd(&stream);
            return 0;
        }
        const size_t grown = size * 2 > kMaxInflatedSize ? size_t(kMaxInflatedSize) : size * 2;
        std::unique_ptr<unsigned char[]> bigger(new unsigned char[grown]);
        std::memcpy(bigger.get(), buffer.get(), size);
        buffer = std::move(bigger);
        stream.next_out = buffer.get() + size;
        stream.avail_out = uInt(grown - size);
        size = grown;
    }
    const uint32_t produced = uint32_t(size - stream.avail_out);
    inflateEnd(&stream);
    *out = buffer.release();
    return produced;
}

int32_t inflateCCZ(const unsigned char* in, int32_t inLength, unsigned char** out)
{
    if (!out || !in || inLength < 16)
        return -1;
    if (std::memcmp(in, "CCZ!", 4) != 0)
        return -1;
    const unsigned type = unsigned(in[4]) << 8 | in[5];
    const unsigned version = unsigned(in[6]) << 8 | in[7];
    if (version > 2 || type != 0)
        return -1;
    const uint32_t expanded = uint32_t(in[12]) << 24 | uint32_t(in[13]) << 16 | uint32_t(in[14]) << 8 | in[15];
    if (expanded == 0 || expanded > kMaxInflatedSize)
        return -1;

    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(expanded));
    if (!buffer)
        return -1;
    uLongf produced = expanded;
    const int ret = uncompress(buffer, &produced, in + 16, uLong(inLength - 16));
    // A stream shorter than its header claims would hand out uninitialised
    // bytes as pixels: refuse it like a damaged one.
    if (ret != Z_OK || produced != expanded) {
        std::free(buffer);
        *out = nullptr;
        return -1;
    }
    *out = buffer;
    return int32_t(expanded);
}

} // namespace cocos2d
