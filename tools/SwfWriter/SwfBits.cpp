#include "SwfBits.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace swfwriter {

int signedBits(int32_t value)
{
    // Bits of the magnitude plus the sign bit: -2^(n-1) <= value < 2^(n-1).
    const uint32_t magnitude = value < 0 ? ~static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    int n = 1;
    while (n < 32 && (magnitude >> (n - 1)) != 0)
        ++n;
    return n;
}

int unsignedBits(uint32_t value)
{
    int n = 1;
    while (n < 32 && (value >> n) != 0)
        ++n;
    return n;
}

void ByteWriter::ub(uint32_t value, int bits)
{
    for (int i = bits - 1; i >= 0; --i) {
        bitBuffer_ = (bitBuffer_ << 1) | ((value >> i) & 1u);
        if (++bitCount_ == 8) {
            out_.push_back(static_cast<uint8_t>(bitBuffer_));
            bitBuffer_ = 0;
            bitCount_ = 0;
        }
    }
}

void ByteWriter::sb(int32_t value, int bits)
{
    ub(static_cast<uint32_t>(value), bits);
}

void ByteWriter::align()
{
    if (bitCount_ > 0)
        ub(0, 8 - bitCount_);
}

void ByteWriter::u8(uint32_t v)
{
    align();
    out_.push_back(static_cast<uint8_t>(v));
}

void ByteWriter::u16(uint32_t v)
{
    u8(v & 0xFF);
    u8((v >> 8) & 0xFF);
}

void ByteWriter::u32(uint32_t v)
{
    u16(v & 0xFFFF);
    u16(v >> 16);
}

void ByteWriter::bytes(const std::vector<uint8_t>& b)
{
    bytes(b.data(), b.size());
}

void ByteWriter::bytes(const uint8_t* p, size_t n)
{
    align();
    out_.insert(out_.end(), p, p + n);
}

void ByteWriter::string(const std::string& s)
{
    bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    u8(0);
}

void ByteWriter::rgb(const Rgba& c)
{
    u8(c.r);
    u8(c.g);
    u8(c.b);
}

void ByteWriter::rgba(const Rgba& c)
{
    rgb(c);
    u8(c.a);
}

void ByteWriter::rect(const Rect& r)
{
    align();
    const int n = std::max({signedBits(r.xMin), signedBits(r.xMax), signedBits(r.yMin), signedBits(r.yMax)});
    ub(static_cast<uint32_t>(n), 5);
    sb(r.xMin, n);
    sb(r.xMax, n);
    sb(r.yMin, n);
    sb(r.yMax, n);
    align();
}

namespace {

int32_t fixed16(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double scaled = std::round(v * 65536.0);
    return static_cast<int32_t>(std::max(-2147483648.0, std::min(2147483647.0, scaled)));
}

} // namespace

void ByteWriter::matrix(const Matrix& m)
{
    align();
    const int32_t sx = fixed16(m.scaleX), sy = fixed16(m.scaleY);
    const bool hasScale = sx != 65536 || sy != 65536;
    ub(hasScale ? 1 : 0, 1);
    if (hasScale) {
        const int n = std::max(signedBits(sx), signedBits(sy));
        ub(static_cast<uint32_t>(n), 5);
        sb(sx, n);
        sb(sy, n);
    }
    const int32_t r0 = fixed16(m.rotateSkew0), r1 = fixed16(m.rotateSkew1);
    const bool hasRotate = r0 != 0 || r1 != 0;
    ub(hasRotate ? 1 : 0, 1);
    if (hasRotate) {
        const int n = std::max(signedBits(r0), signedBits(r1));
        ub(static_cast<uint32_t>(n), 5);
        sb(r0, n);
        sb(r1, n);
    }
    const bool hasTranslate = m.translateX != 0 || m.translateY != 0;
    const int n = hasTranslate ? std::max(signedBits(m.translateX), signedBits(m.translateY)) : 0;
    ub(static_cast<uint32_t>(n), 5);
    if (n > 0) {
        sb(m.translateX, n);
        sb(m.translateY, n);
    }
    align();
}

void ByteWriter::colorTransform(const ColorTransform& c, bool withAlpha)
{
    align();
    const int channels = withAlpha ? 4 : 3;
    bool hasMul = false, hasAdd = false;
    int n = 1;
    for (int i = 0; i < channels; ++i) {
        hasMul = hasMul || c.mul[size_t(i)] != 256;
        hasAdd = hasAdd || c.add[size_t(i)] != 0;
    }
    for (int i = 0; i < channels; ++i) {
        if (hasMul)
            n = std::max(n, signedBits(c.mul[size_t(i)]));
        if (hasAdd)
            n = std::max(n, signedBits(c.add[size_t(i)]));
    }
    // The field width is four bits: terms beyond 15-bit signed are clamped.
    n = std::min(n, 15);
    const auto clamp = [](int32_t v) { return std::max<int32_t>(-16384, std::min<int32_t>(16383, v)); };
    ub(hasAdd ? 1 : 0, 1);
    ub(hasMul ? 1 : 0, 1);
    ub(static_cast<uint32_t>(n), 4);
    if (hasMul)
        for (int i = 0; i < channels; ++i)
            sb(clamp(c.mul[size_t(i)]), n);
    if (hasAdd)
        for (int i = 0; i < channels; ++i)
            sb(clamp(c.add[size_t(i)]), n);
    align();
}

const std::vector<uint8_t>& ByteWriter::data()
{
    align();
    return out_;
}

std::vector<uint8_t> ByteWriter::take()
{
    align();
    std::vector<uint8_t> result;
    result.swap(out_);
    return result;
}

std::vector<uint8_t> zlibCompress(const uint8_t* data, size_t size)
{
    uLongf bound = compressBound(static_cast<uLong>(size));
    std::vector<uint8_t> out(bound);
    if (compress2(out.data(), &bound, data, static_cast<uLong>(size), 9) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    out.resize(bound);
    return out;
}

} // namespace swfwriter
