#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "swf/SwfTestBytes.h"
#include "swf/swf_file.h"
#include "swf/swf_stream.h"

namespace shape_test {

// Shape, style and morph records on top of the SWF byte builder: chainable,
// with NumBits chosen wide enough for the tests.
class BitWriter {
public:
    BitWriter& bits(uint32_t value, int n)
    {
        w_.bits(value, n);
        return *this;
    }
    BitWriter& sbits(int32_t value, int n)
    {
        w_.sbits(value, n);
        return *this;
    }
    BitWriter& align()
    {
        w_.align();
        return *this;
    }
    BitWriter& u8(uint32_t v)
    {
        w_.u8(v & 0xFF);
        return *this;
    }
    BitWriter& u16(uint32_t v)
    {
        w_.u16(v & 0xFFFF);
        return *this;
    }
    BitWriter& u32(uint32_t v)
    {
        w_.u32(v);
        return *this;
    }
    BitWriter& rgb(uint8_t r, uint8_t g, uint8_t b) { return u8(r).u8(g).u8(b); }
    BitWriter& rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return u8(r).u8(g).u8(b).u8(a); }
    // A RECT with 16-bit fields.
    BitWriter& rect(int x0, int x1, int y0, int y1)
    {
        align().bits(16, 5).sbits(x0, 16).sbits(x1, 16).sbits(y0, 16).sbits(y1, 16);
        return align();
    }
    // An identity MATRIX (no scale, no rotation, no translation).
    BitWriter& identity() { return align().bits(0, 1).bits(0, 1).bits(0, 5).align(); }
    // A MATRIX with a uniform 16.16 scale and a translation.
    BitWriter& scaleTranslate(int32_t scale16, int tx, int ty)
    {
        align().bits(1, 1).bits(24, 5).sbits(scale16, 24).sbits(scale16, 24);
        bits(0, 1).bits(20, 5).sbits(tx, 20).sbits(ty, 20);
        return align();
    }

    BitWriter& moveTo(int x, int y) { return bits(0, 1).bits(1, 5).bits(20, 5).sbits(x, 20).sbits(y, 20); }
    // A style-change record without a move (flags 2, 4, 8, 16).
    BitWriter& styleChange(int flags, int fill0, int fill1, int line, int fillBits, int lineBits)
    {
        bits(0, 1).bits(uint32_t(flags), 5);
        if (flags & 2) bits(uint32_t(fill0), fillBits);
        if (flags & 4) bits(uint32_t(fill1), fillBits);
        if (flags & 8) bits(uint32_t(line), lineBits);
        return *this;
    }
    BitWriter& lineBy(int dx, int dy) { return bits(1, 1).bits(1, 1).bits(14, 4).bits(1, 1).sbits(dx, 16).sbits(dy, 16); }
    BitWriter& hLineBy(int dx) { return bits(1, 1).bits(1, 1).bits(14, 4).bits(0, 1).bits(0, 1).sbits(dx, 16); }
    BitWriter& vLineBy(int dy) { return bits(1, 1).bits(1, 1).bits(14, 4).bits(0, 1).bits(1, 1).sbits(dy, 16); }
    BitWriter& curveBy(int cdx, int cdy, int adx, int ady)
    {
        return bits(1, 1).bits(0, 1).bits(14, 4).sbits(cdx, 16).sbits(cdy, 16).sbits(adx, 16).sbits(ady, 16);
    }
    BitWriter& endShape() { return bits(0, 1).bits(0, 5).align(); }

    BitWriter& append(const std::vector<uint8_t>& more)
    {
        w_.raw(more);
        return *this;
    }

    std::vector<uint8_t> bytes() const { return w_.bytes(); }

private:
    swf_test::BitWriter w_;
};

inline std::vector<uint8_t> tagBytes(int code, const std::vector<uint8_t>& payload)
{
    swf_test::BitWriter w;
    w.tag(code, payload, true);
    return w.bytes();
}

// A stream standing at the payload of one open tag. Bytes after the tag
// (`trailer`) lie beyond its end.
class TagStream {
public:
    TagStream(int code, const std::vector<uint8_t>& payload, const std::vector<uint8_t>& trailer = {})
        : bytes_(tagBytes(code, payload))
    {
        bytes_.insert(bytes_.end(), trailer.begin(), trailer.end());
        file_.reset(gameswf::swf_file::open_memory_copy(bytes_.data(), int(bytes_.size())));
        in_ = std::make_unique<gameswf::swf_stream>(file_.get());
        in_->open_tag();
    }
    gameswf::swf_stream* in() { return in_.get(); }

private:
    std::vector<uint8_t> bytes_;
    std::unique_ptr<gameswf::swf_file> file_;
    std::unique_ptr<gameswf::swf_stream> in_;
};

}  // namespace shape_test
