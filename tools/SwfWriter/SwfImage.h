#pragma once

// Pixel payloads of the bitmap tags: the zlib-compressed pixel data of
// DefineBitsLossless and DefineBitsLossless2 (formats 3, 4 and 5) and JPEG
// streams through libjpeg (complete, tables only, or abbreviated).

#include "SwfBits.h"

#include <cstdint>
#include <vector>

namespace swfwriter {

struct Image {
    int32_t width = 0, height = 0;
    std::vector<Rgba> pixels; // rows top to bottom, width × height entries

    static Image filled(int32_t width, int32_t height, const Rgba& c);
    const Rgba& at(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

enum class LosslessFormat : uint8_t {
    ColorMapped8 = 3, // colour table (RGB, or RGBA in Lossless2) and 8-bit indexes
    Rgb15 = 4,        // PIX15, DefineBitsLossless only in the standard
    Rgb32 = 5,        // PIX24 (0, R, G, B), or premultiplied ARGB in Lossless2
};

// The uncompressed ZLIBBITMAPDATA/ALPHABITMAPDATA of an image: for format
// 3 the colour table (colours in order of first appearance; at most 256,
// more colours throw) then rows padded to 4 bytes; format 4 rows of 16-bit
// big-endian PIX15 padded to 4 bytes; format 5 four bytes per pixel.
// tableSize receives the number of colours of format 3.
std::vector<uint8_t> losslessPixelData(const Image& image, LosslessFormat format, bool withAlpha, int* tableSize);

// libjpeg at a fixed quality: the same image gives the same bytes.
std::vector<uint8_t> encodeJpeg(const Image& image, int quality);
// The tables-only stream of JPEGTables (SOI, DQT, DHT, EOI) and the
// abbreviated image stream of DefineBits, which leaves those tables out.
std::vector<uint8_t> encodeJpegTables(int quality);
std::vector<uint8_t> encodeJpegAbbreviated(const Image& image, int quality);

} // namespace swfwriter
