#include "engine/CCImage.h"

#include "engine/CompressedData.h"

// libjpeg's header wants FILE and size_t declared first.
#include <cstdio>
#include <cstring>
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>

#include <new>

namespace cocos2d {

namespace image_detail {

struct PngCursor {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

void pngRead(png_structp png, png_bytep out, png_size_t length)
{
    auto* cursor = static_cast<PngCursor*>(png_get_io_ptr(png));
    if (length > cursor->size - cursor->offset) {
        png_error(png, "pngReaderCallback failed");
        return;
    }
    std::memcpy(out, cursor->data + cursor->offset, length);
    cursor->offset += length;
}

// libpng's default warning handler prints; the decoder keeps quiet.
void pngWarning(png_structp, png_const_charp) {}

bool sizeAcceptable(uint64_t width, uint64_t height)
{
    return width > 0 && height > 0 && width <= uint64_t(CCImage::kMaxSide) && height <= uint64_t(CCImage::kMaxSide) &&
           width * height <= CCImage::kMaxPixels;
}

// Everything the PNG decode allocates lives here, so a longjmp out of libpng
// skips no destructor.
struct PngState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    uint8_t* pixels = nullptr;
    png_bytep* rows = nullptr;
};

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

void jpegFatal(j_common_ptr info)
{
    // The library's message first, then the decode is abandoned.
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

struct JpegState {
    jpeg_decompress_struct info;
    JpegError error;
    uint8_t* pixels = nullptr;
    bool created = false;
};

} // namespace image_detail

uint64_t CCImage::getDataSize() const
{
    if (!data_ || width_ <= 0 || height_ <= 0)
        return 0;
    return uint64_t(width_) * uint64_t(height_) * (hasAlpha_ ? 4u : 3u);
}

void CCImage::clear()
{
    width_ = height_ = 0;
    bitsPerComponent_ = 0;
    data_.reset();
    hasAlpha_ = false;
}

void CCImage::setPixels(int16_t width, int16_t height, int32_t bitsPerComponent, bool hasAlpha,
                        std::unique_ptr<uint8_t[]> data)
{
    width_ = width;
    height_ = height;
    bitsPerComponent_ = bitsPerComponent;
    hasAlpha_ = hasAlpha;
    data_ = std::move(data);
}

bool CCImage::initWithPngData(const uint8_t* data, int32_t length)
{
    namespace id = image_detail;
    static const uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (!data || length < 8 || std::memcmp(data, signature, 8) != 0)
        return false;
    clear();

    id::PngCursor cursor{data, size_t(length), 0};
    id::PngState st;
    st.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, id::pngWarning);
    if (!st.png)
        return false;
    st.info = png_create_info_struct(st.png);
    if (!st.info) {
        png_destroy_read_struct(&st.png, nullptr, nullptr);
        return false;
    }
    // volatile: read after a longjmp.
    id::PngState* volatile state = &st;
    if (setjmp(png_jmpbuf(st.png))) {
        delete[] state->pixels;
        delete[] state->rows;
        png_destroy_read_struct(&state->png, &state->info, nullptr);
        clear();
        return false;
    }
    png_set_read_fn(st.png, &cursor, id::pngRead);
    png_set_user_limits(st.png, kMaxSide, kMaxSide);
    png_read_info(st.png, st.info);
    if (!id::sizeAcceptable(png_get_image_width(st.png, st.info), png_get_image_height(st.png, st.info)))
        png_error(st.png, "image too large");

    // Strip 16-bit samples to their high byte, expand palettes, low-depth grey
    // and tRNS, and turn grey into RGB: the result is always 8-bit RGB(A).
    png_set_strip_16(st.png);
    png_set_expand(st.png);
    png_set_gray_to_rgb(st.png);
    png_set_interlace_handling(st.png);
    png_read_update_info(st.png, st.info);

    const png_uint_32 width = png_get_image_width(st.png, st.info);
    const png_uint_32 height = png_get_image_height(st.png, st.info);
    const int colorType = png_get_color_type(st.png, st.info);
    const int depth = png_get_bit_depth(st.png, st.info);
    const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
    const size_t rowBytes = size_t(width) * (alpha ? 4 : 3);
    if (png_get_rowbytes(st.png, st.info) != rowBytes || depth != 8)
        png_error(st.png, "unexpected layout");

    st.pixels = new (std::nothrow) uint8_t[rowBytes * height];
    st.rows = new (std::nothrow) png_bytep[height];
    if (!st.pixels || !st.rows)
        png_error(st.png, "out of memory");
    for (png_uint_32 y = 0; y < height; ++y)
        st.rows[y] = st.pixels + size_t(y) * rowBytes;
    png_read_image(st.png, st.rows);
    png_read_end(st.png, nullptr);

    bitsPerComponent_ = depth;
    height_ = int16_t(height);
    width_ = int16_t(width);
    data_.reset(st.pixels);
    hasAlpha_ = alpha;
    st.pixels = nullptr;
    delete[] st.rows;
    png_destroy_read_struct(&st.png, &st.info, nullptr);
    return true;
}

bool CCImage::initWithJpgData(const uint8_t* data, int32_t length)
{
    namespace id = image_detail;
    if (!data || length <= 0)
        return false;
    clear();

    auto* st = new (std::nothrow) id::JpegState();
    if (!st)
        return false;
    id::JpegState* volatile state = st;
    st->info.err = jpeg_std_error(&st->error.mgr);
    st->error.mgr.error_exit = id::jpegFatal;
    if (setjmp(st->error.jump)) {
        id::JpegState* s = state;
        if (s->created)
            jpeg_destroy_decompress(&s->info);
        delete[] s->pixels;
        delete s;
        clear();
        return false;
    }
    jpeg_create_decompress(&st->info);
    st->created = true;
    jpeg_mem_src(&st->info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&st->info, TRUE);

    bool ok = true;
    switch (st->info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
        st->info.out_color_space = JCS_RGB;
        break;
    case JCS_RGB:
        ok = false; // refused, as the client always did
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        // Four components per pixel would be read as RGB: refuse them.
        ok = false;
        break;
    default:
        break; // the library's own output; accepted only if it is three components
    }
    if (ok && !id::sizeAcceptable(st->info.image_width, st->info.image_height))
        ok = false;
    if (ok) {
        jpeg_start_decompress(&st->info);
        const size_t rowBytes = size_t(st->info.output_width) * size_t(st->info.output_components);
        if (st->info.output_components != 3 || st->info.output_width != st->info.image_width ||
            st->info.output_height != st->info.image_height)
            ok = false;
        else
            st->pixels = new (std::nothrow) uint8_t[rowBytes * st->info.output_height];
        if (ok && st->pixels) {
            while (st->info.output_scanline < st->info.output_height) {
                JSAMPROW row = st->pixels + size_t(st->info.output_scanline) * rowBytes;
                if (jpeg_read_scanlines(&st->info, &row, 1) != 1) {
                    ok = false; // suspended: the source ran dry
                    break;
                }
            }
            if (ok)
                jpeg_finish_decompress(&st->info);
        } else {
            ok = false;
        }
    }
    if (ok) {
        width_ = int16_t(st->info.image_width);
        height_ = int16_t(st->info.image_height);
        hasAlpha_ = false;
        bitsPerComponent_ = 8;
        data_.reset(st->pixels);
        st->pixels = nullptr;
    }
    jpeg_destroy_decompress(&st->info);
    delete[] st->pixels;
    delete st;
    return ok;
}

bool CCImage::decodeFormat(const uint8_t* data, int32_t length, int32_t format, int32_t width, int32_t height)
{
    if (!data || length <= 0)
        return false;
    switch (format) {
    case kFormatJpg:
        return initWithJpgData(data, length);
    case kFormatPng:
        return initWithPngData(data, length);
    case kFormatRawRGBA: {
        if (width <= 0 || height <= 0 || !image_detail::sizeAcceptable(uint64_t(width), uint64_t(height)))
            return false;
        const uint64_t bytes = uint64_t(width) * uint64_t(height) * 4;
        // The caller's buffer must really hold the pixels it claims.
        if (bytes > uint64_t(length))
            return false;
        std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[bytes]);
        if (!copy)
            return false;
        std::memcpy(copy.get(), data, bytes);
        setPixels(int16_t(width), int16_t(height), 8, true, std::move(copy));
        return true;
    }
    default:
        return false;
    }
}

void CCImage::initWithImageData(const uint8_t* data, int32_t length, const uint8_t* alpha, int32_t alphaLength,
                                int32_t format, int32_t width, int32_t height)
{
    if (!decodeFormat(data, length, format, width, height) || !alpha || alphaLength <= 0)
        return;

    unsigned char* mask = nullptr;
    const uint32_t n = inflateMemory(alpha, alphaLength, &mask);
    std::unique_ptr<unsigned char[]> maskOwner(mask);
    // Merge only a mask of exactly one byte per pixel of an RGB image;
    // anything else keeps the image as decoded.
    const uint64_t pixels = uint64_t(width_) * uint64_t(height_);
    if (n == 0 || hasAlpha_ || uint64_t(n) != pixels)
        return;
    mergeAlpha(mask, n);
}

bool CCImage::initWithJpgAndAlpha(const uint8_t* data, int32_t length, const uint8_t* alpha, int32_t alphaLength,
                                  int32_t format, int32_t width, int32_t height)
{
    if (!decodeFormat(data, length, format, width, height))
        return false;
    if (!alpha || alphaLength <= 0)
        return true;
    unsigned char* mask = nullptr;
    const uint32_t n = inflateMemory(alpha, alphaLength, &mask);
    std::unique_ptr<unsigned char[]> maskOwner(mask);
    if (n > 0)
        mergeAlpha(mask, n);
    return true;
}

void CCImage::mergeAlpha(const uint8_t* mask, uint64_t maskLength)
{
    // The image keeps its size: a mask shorter than the picture leaves the
    // pixels after it opaque, a longer one is read only as far as the picture.
    const uint64_t pixels = uint64_t(width_) * uint64_t(height_);
    const uint64_t merged = maskLength < pixels ? maskLength : pixels;
    std::unique_ptr<uint8_t[]> rgba(new (std::nothrow) uint8_t[pixels * 4]);
    if (!rgba || !data_)
        return;
    const uint8_t* src = data_.get();
    const uint64_t stride = hasAlpha_ ? 4 : 3;
    for (uint64_t i = 0; i < pixels; ++i) {
        rgba[i * 4] = src[i * stride];
        rgba[i * 4 + 1] = src[i * stride + 1];
        rgba[i * 4 + 2] = src[i * stride + 2];
        rgba[i * 4 + 3] = i < merged ? mask[i] : (hasAlpha_ ? src[i * stride + 3] : 255);
    }
    data_ = std::move(rgba);
    hasAlpha_ = true;
}

} // namespace cocos2d
