#include "SwfShape.h"

#include <algorithm>

namespace swfwriter {

uint16_t Shape::addFill(const FillStyle& f)
{
    std::vector<FillStyle>& fills = styles_.back().fills;
    fills.push_back(f);
    return static_cast<uint16_t>(fills.size());
}

uint16_t Shape::addLine(const LineStyle& l)
{
    std::vector<LineStyle>& lines = styles_.back().lines;
    lines.push_back(l);
    return static_cast<uint16_t>(lines.size());
}

void Shape::newStyles()
{
    styles_.emplace_back();
    Record r;
    r.newStyles = styles_.size() - 1;
    records_.push_back(r);
}

bool Shape::usesNonScalingStrokes() const
{
    for (const Styles& s : styles_)
        for (const LineStyle& l : s.lines)
            if (l.nonScaling())
                return true;
    return false;
}

bool Shape::usesScalingStrokes() const
{
    for (const Styles& s : styles_)
        for (const LineStyle& l : s.lines)
            if (!l.nonScaling())
                return true;
    return false;
}

Shape::Record& Shape::pendingChange()
{
    // A record with new style arrays stays alone: selections after it
    // index the new arrays, so they need the new arrays' bit widths.
    if (records_.empty() || records_.back().kind != Record::StyleChange || records_.back().newStyles != 0)
        records_.push_back(Record{});
    return records_.back();
}

void Shape::addPoint(int32_t x, int32_t y)
{
    if (!hasPoints_) {
        minX_ = maxX_ = x;
        minY_ = maxY_ = y;
        hasPoints_ = true;
        return;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
}

void Shape::moveTo(int32_t x, int32_t y)
{
    Record& r = pendingChange();
    r.hasMove = true;
    r.x = x;
    r.y = y;
    penX_ = x;
    penY_ = y;
    addPoint(x, y);
}

void Shape::setFill0(uint16_t index)
{
    Record& r = pendingChange();
    r.hasFill0 = true;
    r.fill0 = index;
}

void Shape::setFill1(uint16_t index)
{
    Record& r = pendingChange();
    r.hasFill1 = true;
    r.fill1 = index;
}

void Shape::setLine(uint16_t index)
{
    Record& r = pendingChange();
    r.hasLine = true;
    r.line = index;
}

void Shape::lineTo(int32_t x, int32_t y)
{
    Record r;
    r.kind = Record::Straight;
    r.dx = x - penX_;
    r.dy = y - penY_;
    records_.push_back(r);
    penX_ = x;
    penY_ = y;
    addPoint(x, y);
}

void Shape::curveTo(int32_t controlX, int32_t controlY, int32_t anchorX, int32_t anchorY)
{
    Record r;
    r.kind = Record::Curve;
    r.dx = controlX - penX_;
    r.dy = controlY - penY_;
    r.ax = anchorX - controlX;
    r.ay = anchorY - controlY;
    records_.push_back(r);
    penX_ = anchorX;
    penY_ = anchorY;
    addPoint(controlX, controlY);
    addPoint(anchorX, anchorY);
}

void Shape::rectangle(const Rect& rect, uint16_t fill, uint16_t line)
{
    moveTo(rect.xMin, rect.yMin);
    setFill0(0);
    setFill1(fill);
    setLine(line);
    lineTo(rect.xMax, rect.yMin);
    lineTo(rect.xMax, rect.yMax);
    lineTo(rect.xMin, rect.yMax);
    lineTo(rect.xMin, rect.yMin);
}

Rect Shape::bounds() const
{
    if (!hasPoints_)
        return Rect{};
    int32_t half = 0;
    for (const Styles& s : styles_)
        for (const LineStyle& l : s.lines)
            half = std::max<int32_t>(half, l.width / 2);
    return Rect{minX_ - half, maxX_ + half, minY_ - half, maxY_ + half};
}

Rect Shape::edgeBounds() const
{
    if (!hasPoints_)
        return Rect{};
    return Rect{minX_, maxX_, minY_, maxY_};
}

namespace {

void writeStyleCount(ByteWriter& w, size_t count, int version)
{
    if (version >= 2 && count >= 0xFF) {
        w.u8(0xFF);
        w.u16(static_cast<uint32_t>(std::min<size_t>(count, 0xFFFF)));
    } else {
        w.u8(static_cast<uint32_t>(std::min<size_t>(count, 0xFE)));
    }
}

void writeColor(ByteWriter& w, const Rgba& c, int version)
{
    if (version >= 3)
        w.rgba(c);
    else
        w.rgb(c);
}

void writeFillStyle(ByteWriter& w, const FillStyle& f, int version)
{
    w.u8(static_cast<uint8_t>(f.kind));
    switch (f.kind) {
    case FillKind::Solid:
        writeColor(w, f.color, version);
        break;
    case FillKind::LinearGradient:
    case FillKind::RadialGradient:
    case FillKind::FocalGradient:
        w.matrix(f.matrix);
        if (!f.gradient.empty()) {
            w.bytes(f.gradient);
            break;
        }
        w.ub(0, 2); // pad
        w.ub(0, 2); // normal RGB interpolation
        w.ub(static_cast<uint32_t>(std::min<size_t>(f.stops.size(), 15)), 4);
        for (size_t i = 0; i < f.stops.size() && i < 15; ++i) {
            w.u8(f.stops[i].ratio);
            writeColor(w, f.stops[i].color, version);
        }
        break;
    default:
        w.u16(f.bitmapId);
        w.matrix(f.matrix);
        break;
    }
}

// LINESTYLE (versions 1 to 3) or LINESTYLE2 (version 4).
void writeLineStyle(ByteWriter& w, const LineStyle& l, int version)
{
    w.u16(l.width);
    if (version < 4) {
        writeColor(w, l.color, version);
        return;
    }
    w.ub(static_cast<uint32_t>(l.startCap), 2);
    w.ub(static_cast<uint32_t>(l.join), 2);
    w.ub(l.hasFill ? 1 : 0, 1);
    w.ub(l.noHScale ? 1 : 0, 1);
    w.ub(l.noVScale ? 1 : 0, 1);
    w.ub(l.pixelHinting ? 1 : 0, 1);
    w.ub(0, 5); // reserved
    w.ub(l.noClose ? 1 : 0, 1);
    w.ub(static_cast<uint32_t>(l.endCap), 2);
    if (l.join == LineJoin::Miter)
        w.u16(l.miterLimit);
    if (l.hasFill)
        writeFillStyle(w, l.fill, version);
    else
        w.rgba(l.color);
}

int styleBits(size_t count)
{
    return count == 0 ? 0 : unsignedBits(static_cast<uint32_t>(std::min<size_t>(count, 0xFFFF)));
}

// The two style arrays and the bit widths of the selections that index
// them (FILLSTYLEARRAY, LINESTYLEARRAY, NumFillBits, NumLineBits).
void writeStyleArrays(ByteWriter& w, const std::vector<FillStyle>& fills, const std::vector<LineStyle>& lines,
                      int version, int* fillBits, int* lineBits)
{
    w.align();
    writeStyleCount(w, fills.size(), version);
    for (const FillStyle& f : fills)
        writeFillStyle(w, f, version);
    writeStyleCount(w, lines.size(), version);
    for (const LineStyle& l : lines)
        writeLineStyle(w, l, version);
    *fillBits = styleBits(fills.size());
    *lineBits = styleBits(lines.size());
    w.ub(static_cast<uint32_t>(*fillBits), 4);
    w.ub(static_cast<uint32_t>(*lineBits), 4);
}

} // namespace

void Shape::writeRecords(ByteWriter& w, int fillBits, int lineBits, int version) const
{
    for (const Record& r : records_) {
        if (r.kind == Record::StyleChange) {
            const bool newStyles = r.newStyles != 0 && version > 0;
            if (!newStyles && !r.hasMove && !r.hasFill0 && !r.hasFill1 && !r.hasLine)
                continue; // all flags clear would read as the end record
            w.ub(0, 1);
            w.ub(newStyles ? 1 : 0, 1);
            w.ub(r.hasLine ? 1 : 0, 1);
            w.ub(r.hasFill1 ? 1 : 0, 1);
            w.ub(r.hasFill0 ? 1 : 0, 1);
            w.ub(r.hasMove ? 1 : 0, 1);
            if (r.hasMove) {
                const int n = std::max(signedBits(r.x), signedBits(r.y));
                w.ub(static_cast<uint32_t>(n), 5);
                w.sb(r.x, n);
                w.sb(r.y, n);
            }
            if (r.hasFill0)
                w.ub(r.fill0, fillBits);
            if (r.hasFill1)
                w.ub(r.fill1, fillBits);
            if (r.hasLine)
                w.ub(r.line, lineBits);
            if (newStyles) {
                const Styles& next = styles_[r.newStyles];
                writeStyleArrays(w, next.fills, next.lines, version, &fillBits, &lineBits);
            }
        } else if (r.kind == Record::Straight) {
            const int n = std::max({2, signedBits(r.dx), signedBits(r.dy)});
            w.ub(1, 1);
            w.ub(1, 1);
            w.ub(static_cast<uint32_t>(n - 2), 4);
            if (r.dx != 0 && r.dy != 0) {
                w.ub(1, 1); // general line
                w.sb(r.dx, n);
                w.sb(r.dy, n);
            } else {
                w.ub(0, 1);
                const bool vertical = r.dx == 0;
                w.ub(vertical ? 1 : 0, 1);
                w.sb(vertical ? r.dy : r.dx, n);
            }
        } else {
            const int n = std::max({2, signedBits(r.dx), signedBits(r.dy), signedBits(r.ax), signedBits(r.ay)});
            w.ub(1, 1);
            w.ub(0, 1);
            w.ub(static_cast<uint32_t>(n - 2), 4);
            w.sb(r.dx, n);
            w.sb(r.dy, n);
            w.sb(r.ax, n);
            w.sb(r.ay, n);
        }
    }
    w.ub(0, 6); // EndShapeRecord
    w.align();
}

std::vector<uint8_t> Shape::shapeWithStyle(int version) const
{
    ByteWriter w;
    int fillBits = 0;
    int lineBits = 0;
    writeStyleArrays(w, styles_[0].fills, styles_[0].lines, version, &fillBits, &lineBits);
    writeRecords(w, fillBits, lineBits, version);
    return w.take();
}

std::vector<uint8_t> Shape::shapeOnly(int) const
{
    ByteWriter w;
    const std::vector<FillStyle>& fills = styles_[0].fills;
    const std::vector<LineStyle>& lines = styles_[0].lines;
    const int fillBits = fills.empty() ? 1 : unsignedBits(static_cast<uint32_t>(fills.size()));
    const int lineBits = lines.empty() ? 0 : unsignedBits(static_cast<uint32_t>(lines.size()));
    w.ub(static_cast<uint32_t>(fillBits), 4);
    w.ub(static_cast<uint32_t>(lineBits), 4);
    writeRecords(w, fillBits, lineBits, 0);
    return w.take();
}

std::vector<uint8_t> Shape::shapeOnly(size_t fillCount, size_t lineCount) const
{
    ByteWriter w;
    const int fillBits = fillCount == 0 ? 0 : unsignedBits(static_cast<uint32_t>(fillCount));
    const int lineBits = lineCount == 0 ? 0 : unsignedBits(static_cast<uint32_t>(lineCount));
    w.ub(static_cast<uint32_t>(fillBits), 4);
    w.ub(static_cast<uint32_t>(lineBits), 4);
    writeRecords(w, fillBits, lineBits, 0);
    return w.take();
}

} // namespace swfwriter
