#pragma once

// The SHAPEWITHSTYLE record of DefineShape, DefineShape2, DefineShape3 and
// DefineShape4: fill and line style arrays and the shape records
// (StyleChange with moves, style selections and new style arrays, straight
// and curved edges, End). DefineShape4 writes its line styles as LINESTYLE2.

#include "SwfBits.h"

#include <cstdint>
#include <vector>

namespace swfwriter {

enum class FillKind : uint8_t {
    Solid = 0x00,
    LinearGradient = 0x10,
    RadialGradient = 0x12,
    FocalGradient = 0x13,
    RepeatingBitmap = 0x40,
    ClippedBitmap = 0x41,
    RepeatingBitmapHard = 0x42,
    ClippedBitmapHard = 0x43,
};

// One entry of a gradient: its place on the ramp (0..255) and its colour.
struct GradientStop {
    uint8_t ratio = 0;
    Rgba color;
};

struct FillStyle {
    FillKind kind = FillKind::Solid;
    Rgba color;
    uint16_t bitmapId = 0;
    // Bitmap fills: bitmap pixels to shape twips (scale 20 shows one bitmap
    // pixel per screen pixel). Gradient fills: the gradient square.
    Matrix matrix;
    // Gradient fills: the GRADIENT (or FOCALGRADIENT) record as bytes; when
    // empty, a GRADIENT of `stops` (pad spread, colours as the shape
    // version writes them).
    std::vector<uint8_t> gradient;
    std::vector<GradientStop> stops;

    static FillStyle solid(const Rgba& c)
    {
        FillStyle f;
        f.color = c;
        return f;
    }
    // A linear or radial gradient whose square (32768 twips a side around
    // the origin) the matrix places.
    static FillStyle gradientOf(FillKind kind, const Matrix& m, const std::vector<GradientStop>& stops)
    {
        FillStyle f;
        f.kind = kind;
        f.matrix = m;
        f.stops = stops;
        return f;
    }
    static FillStyle bitmap(uint16_t id, const Matrix& m, bool clipped = true, bool smoothed = true)
    {
        FillStyle f;
        f.kind = clipped ? (smoothed ? FillKind::ClippedBitmap : FillKind::ClippedBitmapHard)
                         : (smoothed ? FillKind::RepeatingBitmap : FillKind::RepeatingBitmapHard);
        f.bitmapId = id;
        f.matrix = m;
        return f;
    }
};

enum class LineCap : uint8_t { Round = 0, None = 1, Square = 2 };
enum class LineJoin : uint8_t { Round = 0, Bevel = 1, Miter = 2 };

struct LineStyle {
    LineStyle() = default;
    LineStyle(uint16_t w, const Rgba& c) : width(w), color(c) {}

    uint16_t width = 20; // twips
    Rgba color;
    // LINESTYLE2 only (DefineShape4); the other versions write width and
    // colour.
    LineCap startCap = LineCap::Round;
    LineCap endCap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    uint16_t miterLimit = 3 << 8; // 8.8 fixed point, written for miter joins
    bool noHScale = false;
    bool noVScale = false;
    bool pixelHinting = false;
    bool noClose = false;
    // A stroke painted with `fill` instead of `color`.
    bool hasFill = false;
    FillStyle fill;

    bool nonScaling() const { return noHScale || noVScale; }
};

class Shape {
public:
    // Style indexes are 1-based as the shape records use them; 0 is "none".
    // They index the style arrays last started: the shape's own, or those
    // of the last newStyles().
    uint16_t addFill(const FillStyle& f);
    uint16_t addLine(const LineStyle& l);
    // A StyleChange record with new fill and line style arrays (StateNewStyles,
    // read from DefineShape2 on); styles added after it go into them and the
    // selections after it index them. Selections follow in a record of
    // their own.
    void newStyles();
    // DefineShape4's flag for the non-zero winding rule.
    void setFillWindingRule(bool nonZero) { fillWinding_ = nonZero; }
    bool fillWindingRule() const { return fillWinding_; }
    // Whether any line style of any array is (or is not) a non-scaling stroke.
    bool usesNonScalingStrokes() const;
    bool usesScalingStrokes() const;

    // Style changes collect into one StyleChange record, written before
    // the next edge.
    void moveTo(int32_t x, int32_t y);
    void setFill0(uint16_t index);
    void setFill1(uint16_t index);
    void setLine(uint16_t index);
    void lineTo(int32_t x, int32_t y);
    void curveTo(int32_t controlX, int32_t controlY, int32_t anchorX, int32_t anchorY);

    // A closed rectangle path (clockwise on screen) with the fill on its
    // inner side as fill style 1.
    void rectangle(const Rect& r, uint16_t fill, uint16_t line = 0);

    // The points' box widened by half the widest line style.
    Rect bounds() const;
    // The points' box without the strokes (DefineShape4's edge bounds).
    Rect edgeBounds() const;
    // SHAPEWITHSTYLE for DefineShape version 1, 2, 3 or 4 (colours are RGB
    // below 3, RGBA from 3; extended style counts from 2; LINESTYLE2 at 4).
    std::vector<uint8_t> shapeWithStyle(int version) const;
    // SHAPE (no style arrays), as glyphs and morph shapes use it; new style
    // arrays are not written there (the StyleChange records keep their
    // other fields).
    std::vector<uint8_t> shapeOnly(int version) const;
    // SHAPE whose style selections index arrays kept elsewhere (a morph
    // shape's): the index fields are as wide as those counts need.
    std::vector<uint8_t> shapeOnly(size_t fillCount, size_t lineCount) const;

private:
    struct Record {
        enum Kind { StyleChange, Straight, Curve } kind = StyleChange;
        bool hasMove = false, hasFill0 = false, hasFill1 = false, hasLine = false;
        size_t newStyles = 0; // index into styles_ of the arrays it starts; 0: none
        int32_t x = 0, y = 0;              // move target
        uint16_t fill0 = 0, fill1 = 0, line = 0;
        int32_t dx = 0, dy = 0, ax = 0, ay = 0; // edge deltas (control, anchor)
    };
    Record& pendingChange();
    void addPoint(int32_t x, int32_t y);
    // version 0: SHAPE, new style arrays left out.
    void writeRecords(ByteWriter& w, int fillBits, int lineBits, int version) const;

    struct Styles {
        std::vector<FillStyle> fills;
        std::vector<LineStyle> lines;
    };
    // The shape's own arrays first, then one per newStyles().
    std::vector<Styles> styles_ = std::vector<Styles>(1);
    bool fillWinding_ = false;
    std::vector<Record> records_;
    int32_t penX_ = 0, penY_ = 0;
    bool hasPoints_ = false;
    int32_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

} // namespace swfwriter
