#pragma once

#include <cstdint>
#include <memory>

namespace cocos2d {
class CCImage;
}

namespace gameswf {

class swf_stream;

namespace image {
class rgb;
}

// The decoders of the SWF bitmap tags' payloads. Bitmaps are outside input:
// every read stays inside the open tag, sizes are checked (64-bit product)
// before anything is allocated, and inflation stops at the size the image
// needs. A bitmap larger than k_max_bitmap_pixels or wider or higher than
// the largest texture side gives an empty image. They make no GL call, so
// loading threads run them.
namespace bitmap_decoder {

constexpr uint64_t k_max_bitmap_pixels = uint64_t(16) << 20;

// The largest texture side, recorded by the render handler on the main
// thread (loading threads must not ask GL); 0 until known, and then only
// the engine image's own limit applies.
void set_max_texture_side(int32_t side);
int32_t max_texture_side();
bool size_acceptable(uint64_t width, uint64_t height);

// Inflates exactly n bytes of zlib data from the stream's current position
// into out, reading no further than the open tag's end. False when the data
// end, fail or stop making progress before n bytes (out then holds what
// came, the rest zeroed).
bool inflate_from_stream(swf_stream* in, uint8_t* out, uint64_t n);

// DefineBits, DefineBitsJPEG2: the JPEG bytes up to the tag end. An image
// without pixels when they do not decode or claim a refused size.
std::shared_ptr<cocos2d::CCImage> read_jpeg(swf_stream* in);
// DefineBitsJPEG3 after the character id: AlphaDataOffset, the JPEG bytes
// and the zlib alpha plane. With a plane the pixels are RGBA, premultiplied
// by their alpha (the renderer's convention).
std::shared_ptr<cocos2d::CCImage> read_jpeg3(swf_stream* in);
// DefineBitsLossless after the character id: an rgb image (empty, without
// data, for a refused size or damaged data).
std::unique_ptr<image::rgb> read_lossless(swf_stream* in);
// DefineBitsLossless2 after the character id: RGBA pixels as stored
// (premultiplied by the format); an image without pixels for a zero or
// refused size or damaged data.
std::shared_ptr<cocos2d::CCImage> read_lossless2(swf_stream* in);

// The character id and the engine image of a bitmap tag (codes 6, 21, 35
// and 36) from the start of its payload; none for other codes. A bitmap
// reload decodes through this as the tag loaders do.
std::shared_ptr<cocos2d::CCImage> read_bitmap_image(swf_stream* in, int tag_code, uint16_t* character_id);

} // namespace bitmap_decoder
} // namespace gameswf
