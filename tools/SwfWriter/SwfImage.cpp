#include "SwfImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <map>
#include <stdexcept>

namespace swfwriter {

Image Image::filled(int32_t width, int32_t height, const Rgba& c)
{
    Image img;
    img.width = width;
    img.height = height;
    img.pixels.assign(size_t(width) * size_t(height), c);
    return img;
}

namespace {

uint32_t colourKey(const Rgba& c)
{
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

uint8_t premultiply(uint8_t v, uint8_t a)
{
    return static_cast<uint8_t>((uint32_t(v) * a + 127) / 255);
}

} // namespace

std::vector<uint8_t> losslessPixelData(const Image& image, LosslessFormat format, bool withAlpha, int* tableSize)
{
    std::vector<uint8_t> out;
    const size_t w = size_t(image.width), h = size_t(image.height);
    if (format == LosslessFormat::ColorMapped8) {
        std::map<uint32_t, uint8_t> index;
        std::vector<Rgba> table;
        for (const Rgba& c : image.pixels) {
            if (index.count(colourKey(c)))
                continue;
            if (table.size() == 256)
                throw std::runtime_error("more than 256 colours for a colour-mapped bitmap");
            index[colourKey(c)] = static_cast<uint8_t>(table.size());
            table.push_back(c);
        }
        if (tableSize)
            *tableSize = int(table.size());
        for (const Rgba& c : table) {
            if (withAlpha) {
                // Lossless2 colour tables hold premultiplied RGBA.
                out.push_back(premultiply(c.r, c.a));
                out.push_back(premultiply(c.g, c.a));
                out.push_back(premultiply(c.b, c.a));
                out.push_back(c.a);
            } else {
                out.push_back(c.r);
                out.push_back(c.g);
                out.push_back(c.b);
            }
        }
        const size_t stride = (w + 3) & ~size_t(3);
        for (size_t y = 0; y < h; ++y) {
            for (size_t x = 0; x < stride; ++x)
                out.push_back(x < w ? index[colourKey(image.pixels[y * w + x])] : 0);
        }
    } else if (format == LosslessFormat::Rgb15) {
        const size_t stride = (w * 2 + 3) & ~size_t(3);
        for (size_t y = 0; y < h; ++y) {
            for (size_t x = 0; x < w; ++x) {
                const Rgba& c = image.pixels[y * w + x];
                const uint16_t v = static_cast<uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
                out.push_back(static_cast<uint8_t>(v >> 8));
                out.push_back(static_cast<uint8_t>(v & 0xFF));
            }
            for (size_t pad = w * 2; pad < stride; ++pad)
                out.push_back(0);
        }
    } else {
        for (const Rgba& c : image.pixels) {
            if (withAlpha) {
                out.push_back(c.a);
                out.push_back(premultiply(c.r, c.a));
                out.push_back(premultiply(c.g, c.a));
                out.push_back(premultiply(c.b, c.a));
            } else {
                out.push_back(0);
                out.push_back(c.r);
                out.push_back(c.g);
                out.push_back(c.b);
            }
        }
    }
    return out;
}

namespace {

struct JpegError {
    jpeg_error_mgr mgr;
};

// Reached only for settings this file never makes (sizes are checked
// before libjpeg starts); an exception must not unwind through C frames.
void abortJpegError(j_common_ptr c)
{
    char text[JMSG_LENGTH_MAX];
    (*c->err->format_message)(c, text);
    std::fprintf(stderr, "swfwriter: libjpeg: %s\n", text);
    std::abort();
}

// Collects libjpeg's output in memory (jpeg_mem_dest allocates with malloc;
// this keeps the buffer's ownership simple).
struct JpegSink {
    jpeg_destination_mgr mgr;
    std::vector<uint8_t> out;
    uint8_t buffer[4096];

    static void init(j_compress_ptr c)
    {
        JpegSink* s = reinterpret_cast<JpegSink*>(c->dest);
        s->mgr.next_output_byte = s->buffer;
        s->mgr.free_in_buffer = sizeof s->buffer;
    }
    static boolean empty(j_compress_ptr c)
    {
        JpegSink* s = reinterpret_cast<JpegSink*>(c->dest);
        s->out.insert(s->out.end(), s->buffer, s->buffer + sizeof s->buffer);
        s->mgr.next_output_byte = s->buffer;
        s->mgr.free_in_buffer = sizeof s->buffer;
        return TRUE;
    }
    static void term(j_compress_ptr c)
    {
        JpegSink* s = reinterpret_cast<JpegSink*>(c->dest);
        s->out.insert(s->out.end(), s->buffer, s->buffer + (sizeof s->buffer - s->mgr.free_in_buffer));
    }
};

enum class JpegPart { Whole, TablesOnly, Abbreviated };

std::vector<uint8_t> runJpeg(const Image* image, int quality, JpegPart part)
{
    if (image && (image->width <= 0 || image->height <= 0 || image->width > 65500 || image->height > 65500 ||
                  image->pixels.size() != size_t(image->width) * size_t(image->height)))
        throw std::invalid_argument("JPEG image size out of range");
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = abortJpegError;
    jpeg_create_compress(&cinfo);
    JpegSink sink;
    sink.mgr.init_destination = JpegSink::init;
    sink.mgr.empty_output_buffer = JpegSink::empty;
    sink.mgr.term_destination = JpegSink::term;
    cinfo.dest = &sink.mgr;
    cinfo.image_width = image ? JDIMENSION(image->width) : 8;
    cinfo.image_height = image ? JDIMENSION(image->height) : 8;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    {
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, quality, TRUE);
        if (part == JpegPart::TablesOnly) {
            jpeg_write_tables(&cinfo);
        } else {
            if (part == JpegPart::Abbreviated)
                jpeg_suppress_tables(&cinfo, TRUE);
            jpeg_start_compress(&cinfo, part == JpegPart::Whole ? TRUE : FALSE);
            std::vector<uint8_t> row(size_t(image->width) * 3);
            while (cinfo.next_scanline < cinfo.image_height) {
                const int32_t y = int32_t(cinfo.next_scanline);
                for (int32_t x = 0; x < image->width; ++x) {
                    const Rgba& c = image->at(x, y);
                    row[size_t(x) * 3] = c.r;
                    row[size_t(x) * 3 + 1] = c.g;
                    row[size_t(x) * 3 + 2] = c.b;
                }
                JSAMPROW rows[1] = {row.data()};
                jpeg_write_scanlines(&cinfo, rows, 1);
            }
            jpeg_finish_compress(&cinfo);
        }
    }
    jpeg_destroy_compress(&cinfo);
    return sink.out;
}

} // namespace

std::vector<uint8_t> encodeJpeg(const Image& image, int quality)
{
    return runJpeg(&image, quality, JpegPart::Whole);
}

std::vector<uint8_t> encodeJpegTables(int quality)
{
    return runJpeg(nullptr, quality, JpegPart::TablesOnly);
}

std::vector<uint8_t> encodeJpegAbbreviated(const Image& image, int quality)
{
    return runJpeg(&image, quality, JpegPart::Abbreviated);
}

} // namespace swfwriter
