#include "BitmapTestData.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <zlib.h>

namespace swf_bitmap_test {

std::vector<uint8_t> encodeJpeg(int w, int h, const std::vector<uint8_t>& rgb)
{
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(info.next_scanline) * size_t(w) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

std::vector<uint8_t> solidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < w * h; ++i) {
        rgb.push_back(r);
        rgb.push_back(g);
        rgb.push_back(b);
    }
    return encodeJpeg(w, h, rgb);
}

std::vector<uint8_t> deflate(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> out(compressBound(uLong(bytes.size())));
    uLongf n = uLongf(out.size());
    compress(out.data(), &n, bytes.data(), uLong(bytes.size()));
    out.resize(n);
    return out;
}

void putU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t v)
{
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more) { out.insert(out.end(), more.begin(), more.end()); }

std::vector<uint8_t> losslessBody(int format, int w, int h, const std::vector<uint8_t>& pixels, int tableSize)
{
    std::vector<uint8_t> body;
    body.push_back(uint8_t(format));
    putU16(body, uint32_t(w));
    putU16(body, uint32_t(h));
    if (format == 3)
        body.push_back(uint8_t(tableSize));
    append(body, deflate(pixels));
    return body;
}

} // namespace swf_bitmap_test
