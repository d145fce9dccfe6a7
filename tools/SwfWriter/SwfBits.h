#pragma once

// Byte and bit output in the SWF file format's encodings: little-endian
// integers, bit fields written from the most significant bit, and the basic
// records (RECT, MATRIX, CXFORMWITHALPHA, RGB, RGBA) built on them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace swfwriter {

// A colour as the SWF records store it; RGB records drop the alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A rectangle in twips (1/20 pixel), in the record's order.
struct Rect {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // A rectangle given in pixels.
    static Rect pixels(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        return Rect{x * 20, (x + width) * 20, y * 20, (y + height) * 20};
    }
};

// The affine placement x' = scaleX·x + rotateSkew1·y + translateX,
// y' = rotateSkew0·x + scaleY·y + translateY; translation in twips. The
// scale and rotation parts are written as 16.16 fixed point.
struct Matrix {
    double scaleX = 1.0, scaleY = 1.0, rotateSkew0 = 0.0, rotateSkew1 = 0.0;
    int32_t translateX = 0, translateY = 0;

    static Matrix translate(int32_t x, int32_t y)
    {
        Matrix m;
        m.translateX = x;
        m.translateY = y;
        return m;
    }
    static Matrix scale(double sx, double sy, int32_t x = 0, int32_t y = 0)
    {
        Matrix m = translate(x, y);
        m.scaleX = sx;
        m.scaleY = sy;
        return m;
    }
};

// Multipliers (8.8 fixed, 256 = 1.0) and addends of red, green, blue, alpha.
struct ColorTransform {
    std::array<int16_t, 4> mul{{256, 256, 256, 256}};
    std::array<int16_t, 4> add{{0, 0, 0, 0}};
};

// Bits needed for a value as a signed (SB) or unsigned (UB) field; at least 1.
int signedBits(int32_t value);
int unsignedBits(uint32_t value);

class ByteWriter {
public:
    // Bit fields, most significant bit first; byte writes align first.
    void ub(uint32_t value, int bits);
    void sb(int32_t value, int bits);
    void align();

    void u8(uint32_t v);
    void u16(uint32_t v);
    void s16(int32_t v) { u16(static_cast<uint16_t>(v)); }
    void u32(uint32_t v);
    void bytes(const std::vector<uint8_t>& b);
    void bytes(const uint8_t* p, size_t n);
    // A null-terminated string (the text's bytes as given, normally UTF-8).
    void string(const std::string& s);

    void rgb(const Rgba& c);
    void rgba(const Rgba& c);
    void rect(const Rect& r);
    void matrix(const Matrix& m);
    // CXFORMWITHALPHA when withAlpha, else CXFORM.
    void colorTransform(const ColorTransform& c, bool withAlpha);

    size_t size() const { return out_.size() + (bitCount_ ? 1 : 0); }
    // The bytes written, the last partial byte flushed.
    const std::vector<uint8_t>& data();
    std::vector<uint8_t> take();

private:
    std::vector<uint8_t> out_;
    uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
};

// zlib's format at a fixed level, so the same input gives the same bytes.
std::vector<uint8_t> zlibCompress(const uint8_t* data, size_t size);
inline std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data)
{
    return zlibCompress(data.data(), data.size());
}

} // namespace swfwriter
