#include "swf/bitmap_decoder.h"

#include "engine/CCImage.h"
#include "swf/image/rgb.h"
#include "swf/swf_stream.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <vector>

namespace gameswf {
namespace bitmap_decoder {

namespace decoder_detail {

std::atomic<int32_t> max_side{0};

// zlib data read from the open tag in bounded chunks: inflation never reads
// past the tag end and stops when it neither consumes nor produces.
class tag_inflater {
public:
    explicit tag_inflater(swf_stream* in) : m_in(in)
    {
        std::memset(&m_z, 0, sizeof m_z);
        m_ok = inflateInit(&m_z) == Z_OK;
        m_initialised = m_ok;
    }
    ~tag_inflater()
    {
        if (m_initialised)
            inflateEnd(&m_z);
    }
    tag_inflater(const tag_inflater&) = delete;
    tag_inflater& operator=(const tag_inflater&) = delete;

    // Inflates into out up to capacity bytes; answers how many came. Fewer
    // than capacity means the data ended or failed.
    uint64_t fill(uint8_t* out, uint64_t capacity)
    {
        uint64_t produced = 0;
        while (m_ok && !m_ended && produced < capacity) {
            if (m_z.avail_in == 0) {
                const int left = m_in->get_tag_bytes_left();
                const int want = std::min<int>(left, int(sizeof m_input));
                const int got = want > 0 ? m_in->read_bytes(m_input, want) : 0;
                if (got <= 0) {
                    m_ok = false; // the tag ended before the data did
                    break;
                }
                m_z.next_in = m_input;
                m_z.avail_in = uInt(got);
            }
            const uint64_t room = std::min<uint64_t>(capacity - produced, 1u << 30);
            m_z.next_out = out + produced;
            m_z.avail_out = uInt(room);
            const uInt in_before = m_z.avail_in;
            const int ret = inflate(&m_z, Z_SYNC_FLUSH);
            const uint64_t made = room - m_z.avail_out;
            produced += made;
            if (ret == Z_STREAM_END) {
                m_ended = true;
            } else if (ret != Z_OK && ret != Z_BUF_ERROR) {
                m_ok = false;
            } else if (made == 0 && m_z.avail_in == in_before && m_z.avail_in != 0) {
                m_ok = false; // no progress with input at hand
            }
        }
        return produced;
    }

private:
    swf_stream* m_in;
    z_stream m_z;
    bool m_ok = false;
    bool m_initialised = false;
    bool m_ended = false;
    uint8_t m_input[4096];
};

// Inflates exactly `wanted` bytes into a buffer that grows with the data, so
// a small tag claiming a large bitmap allocates only what its data fill.
std::unique_ptr<uint8_t[]> inflate_exactly(swf_stream* in, uint64_t wanted)
{
    if (wanted == 0)
        return nullptr;
    tag_inflater z(in);
    uint64_t capacity = std::min<uint64_t>(wanted, 64 * 1024);
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[capacity]);
    uint64_t produced = 0;
    while (buffer) {
        produced += z.fill(buffer.get() + produced, capacity - produced);
        if (produced == wanted)
            return buffer;
        if (produced < capacity)
            return nullptr;
        const uint64_t grown = std::min<uint64_t>(wanted, capacity * 2);
        std::unique_ptr<uint8_t[]> bigger(new (std::nothrow) uint8_t[grown]);
        if (bigger)
            std::memcpy(bigger.get(), buffer.get(), produced);
        buffer = std::move(bigger);
        capacity = grown;
    }
    return nullptr;
}

// A 32-bit word as read from little-endian bytes (and back: the same swap).
inline uint32_t u32_from_le(uint32_t v)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return __builtin_bswap32(v);
#else
    return v;
#endif
}

uint64_t padded4(uint64_t v) { return (v + 3) & ~uint64_t(3); }

// The largest frame size a JPEG stream's SOF markers claim is checked before
// the decoder allocates its output for it.
bool jpeg_sizes_acceptable(const uint8_t* data, size_t length)
{
    for (size_t i = 0; i + 9 <= length; ++i) {
        if (data[i] != 0xFF)
            continue;
        const uint8_t marker = data[i + 1];
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!sof)
            continue;
        const uint32_t height = uint32_t(data[i + 5]) << 8 | data[i + 6];
        const uint32_t width = uint32_t(data[i + 7]) << 8 | data[i + 8];
        if (!size_acceptable(width, height))
            return false;
    }
    return true;
}

std::shared_ptr<cocos2d::CCImage> decode_jpeg_bytes(const std::vector<uint8_t>& bytes)
{
    auto image = std::make_shared<cocos2d::CCImage>();
    if (bytes.empty() || bytes.size() > 0x7FFFFFFF || !jpeg_sizes_acceptable(bytes.data(), bytes.size()))
        return image;
    image->initWithJpgData(bytes.data(), int32_t(bytes.size()));
    return image;
}

std::vector<uint8_t> read_tag_bytes(swf_stream* in, uint64_t wanted)
{
    const int left = in->get_tag_bytes_left();
    const uint64_t n = std::min<uint64_t>(wanted, uint64_t(left > 0 ? left : 0));
    std::vector<uint8_t> bytes(static_cast<size_t>(n));
    if (n > 0)
        bytes.resize(size_t(in->read_bytes(bytes.data(), int(n))));
    return bytes;
}

struct lossless_header {
    uint8_t format = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t table_entries = 0;
};

lossless_header read_lossless_header(swf_stream* in)
{
    lossless_header h;
    h.format = in->read_u8();
    h.width = in->read_u16();
    h.height = in->read_u16();
    if (h.format == 3)
        h.table_entries = uint32_t(in->read_u8()) + 1;
    return h;
}

// Pixels of a lossless bitmap as RGBA rows of width x 4 bytes, the colour
// table and 15-bit forms expanded; null for damaged data. Unknown formats
// read nothing and give transparent black.
std::unique_ptr<uint8_t[]> decode_lossless_rgba(swf_stream* in, const lossless_header& h, bool with_alpha)
{
    const uint64_t w = h.width, ht = h.height;
    const uint64_t pixels = w * ht;
    const int table_bytes = with_alpha ? 4 : 3;
    switch (h.format) {
    case 3: {
        const uint64_t table_size = uint64_t(h.table_entries) * uint64_t(table_bytes);
        const uint64_t row = padded4(w);
        auto data = inflate_exactly(in, table_size + row * ht);
        if (!data)
            return nullptr;
        std::unique_ptr<uint8_t[]> out(new (std::nothrow) uint8_t[pixels * 4]);
        if (!out)
            return nullptr;
        const uint8_t* table = data.get();
        for (uint64_t y = 0; y < ht; ++y) {
            const uint8_t* src = data.get() + table_size + y * row;
            uint8_t* dst = out.get() + y * w * 4;
            for (uint64_t x = 0; x < w; ++x) {
                const uint32_t index = src[x];
                if (index >= h.table_entries) {
                    std::memset(dst + x * 4, 0, 4); // outside the table: transparent black
                    continue;
                }
                const uint8_t* e = table + uint64_t(index) * uint64_t(table_bytes);
                dst[x * 4] = e[0];
                dst[x * 4 + 1] = e[1];
                dst[x * 4 + 2] = e[2];
                dst[x * 4 + 3] = with_alpha ? e[3] : 255;
            }
        }
        return out;
    }
    case 4: {
        const uint64_t row = padded4(w * 2);
        auto data = inflate_exactly(in, row * ht);
        if (!data)
            return nullptr;
        std::unique_ptr<uint8_t[]> out(new (std::nothrow) uint8_t[pixels * 4]);
        if (!out)
            return nullptr;
        for (uint64_t y = 0; y < ht; ++y) {
            const uint8_t* src = data.get() + y * row;
            uint8_t* dst = out.get() + y * w * 4;
            for (uint64_t x = 0; x < w; ++x) {
                const uint32_t word = uint32_t(src[x * 2]) << 8 | src[x * 2 + 1];
                dst[x * 4] = uint8_t(((word >> 10) & 0x1F) << 3);
                dst[x * 4 + 1] = uint8_t(((word >> 5) & 0x1F) << 3);
                dst[x * 4 + 2] = uint8_t((word & 0x1F) << 3);
                dst[x * 4 + 3] = 255;
            }
        }
        return out;
    }
    case 5: {
        // Stored (A or reserved, R, G, B): reordered in place to R, G, B, A.
        auto data = inflate_exactly(in, pixels * 4);
        if (!data)
            return nullptr;
        // Read little-endian, A R G B is a | r << 8 | g << 16 | b << 24 and
        // R G B A is that word rotated right by 8 bits.
        uint8_t* p = data.get();
        const uint32_t opaque = with_alpha ? 0u : 0xFF000000u;
        for (uint64_t i = 0; i < pixels; ++i, p += 4) {
            uint32_t v;
            std::memcpy(&v, p, 4);
            v = u32_from_le(v);
            v = (v >> 8) | (v << 24) | opaque;
            v = u32_from_le(v);
            std::memcpy(p, &v, 4);
        }
        return data;
    }
    default:
        return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[pixels * 4]());
    }
}

} // namespace decoder_detail

void set_max_texture_side(int32_t side) { decoder_detail::max_side.store(side > 0 ? side : 0); }

int32_t max_texture_side() { return decoder_detail::max_side.load(); }

bool size_acceptable(uint64_t width, uint64_t height)
{
    const int32_t texture_side = max_texture_side();
    const uint64_t side = uint64_t(texture_side > 0 ? std::min(texture_side, cocos2d::CCImage::kMaxSide)
                                                    : cocos2d::CCImage::kMaxSide);
    return width > 0 && height > 0 && width <= side && height <= side && width * height <= k_max_bitmap_pixels;
}

bool inflate_from_stream(swf_stream* in, uint8_t* out, uint64_t n)
{
    if (!in || !out)
        return false;
    decoder_detail::tag_inflater z(in);
    const uint64_t got = z.fill(out, n);
    if (got < n)
        std::memset(out + got, 0, size_t(n - got));
    return got == n;
}

std::shared_ptr<cocos2d::CCImage> read_jpeg(swf_stream* in)
{
    const int left = in->get_tag_bytes_left();
    return decoder_detail::decode_jpeg_bytes(decoder_detail::read_tag_bytes(in, uint64_t(left > 0 ? left : 0)));
}

std::shared_ptr<cocos2d::CCImage> read_jpeg3(swf_stream* in)
{
    const uint32_t jpeg_size = in->read_u32();
    auto image = decoder_detail::decode_jpeg_bytes(decoder_detail::read_tag_bytes(in, jpeg_size));
    if (!image->getData() || image->hasAlpha() || in->get_tag_bytes_left() <= 0)
        return image;
    const uint64_t pixels = uint64_t(image->getWidth()) * uint64_t(image->getHeight());
    std::unique_ptr<uint8_t[]> plane(new (std::nothrow) uint8_t[pixels]);
    if (!plane)
        return image;
    decoder_detail::tag_inflater z(in);
    // The plane covers as many pixels as both it and the picture have; the
    // rest stay opaque.
    const uint64_t got = z.fill(plane.get(), pixels);
    if (got == 0)
        return image;
    std::unique_ptr<uint8_t[]> rgba(new (std::nothrow) uint8_t[pixels * 4]);
    if (!rgba)
        return image;
    const uint8_t* rgb = image->getData();
    for (uint64_t i = 0; i < pixels; ++i) {
        const unsigned a = i < got ? plane[i] : 255;
        rgba[i * 4] = uint8_t((rgb[i * 3] * a + 127) / 255);
        rgba[i * 4 + 1] = uint8_t((rgb[i * 3 + 1] * a + 127) / 255);
        rgba[i * 4 + 2] = uint8_t((rgb[i * 3 + 2] * a + 127) / 255);
        rgba[i * 4 + 3] = uint8_t(a);
    }
    image->setPixels(int16_t(image->getWidth()), int16_t(image->getHeight()), 8, true, std::move(rgba));
    return image;
}

std::unique_ptr<image::rgb> read_lossless(swf_stream* in)
{
    const auto h = decoder_detail::read_lossless_header(in);
    if (!size_acceptable(h.width, h.height))
        return std::unique_ptr<image::rgb>(new image::rgb(0, 0));
    auto pixels = decoder_detail::decode_lossless_rgba(in, h, false);
    if (!pixels)
        return std::unique_ptr<image::rgb>(new image::rgb(0, 0));
    std::unique_ptr<image::rgb> im(new image::rgb(h.width, h.height));
    for (int y = 0; y < im->m_height; ++y) {
        uint8_t* dst = im->scanline(y);
        const uint8_t* src = pixels.get() + uint64_t(y) * h.width * 4;
        for (int x = 0; x < im->m_width; ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return im;
}

std::shared_ptr<cocos2d::CCImage> read_lossless2(swf_stream* in)
{
    auto image = std::make_shared<cocos2d::CCImage>();
    const auto h = decoder_detail::read_lossless_header(in);
    if (!size_acceptable(h.width, h.height))
        return image;
    auto pixels = decoder_detail::decode_lossless_rgba(in, h, true);
    if (pixels)
        image->setPixels(int16_t(h.width), int16_t(h.height), 8, true, std::move(pixels));
    return image;
}

std::shared_ptr<cocos2d::CCImage> read_bitmap_image(swf_stream* in, int tag_code, uint16_t* character_id)
{
    const uint16_t id = in->read_u16();
    if (character_id)
        *character_id = id;
    switch (tag_code) {
    case 6:
    case 21:
        return read_jpeg(in);
    case 35:
        return read_jpeg3(in);
    case 36:
        return read_lossless2(in);
    default:
        return nullptr;
    }
}

} // namespace bitmap_decoder
} // namespace gameswf
