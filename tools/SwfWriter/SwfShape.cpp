#include "SwfShape.h"

#include <algorithm>

namespace swfwriter {

uint16_t Shape::addFill(const FillStyle& f)
{
    fills_.push_back(f);
    return static_cast<uint16_t>(fills_.size());
}

uint16_t Shape::addLine(const LineStyle& l)
{
    lines_.push_back(l);
    return static_cast<uint16_t>(lines_.size());
}

Shape::Record& Shape::pendingChange()
{
    if (records_.empty() || records_.back().kind != Record::StyleChange)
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
    for (const LineStyle& l : lines_)
        half = std::max<int32_t>(half, l.width / 2);
    return Rect{minX_ - half, maxX_ + half, minY_ - half, maxY_ + half};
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

} // namespace

void Shape::writeRecords(ByteWriter& w, int fillBits, int lineBits) const
{
    for (const Record& r : records_) {
        if (r.kind == Record::StyleChange) {
            if (!r.hasMove && !r.hasFill0 && !r.hasFill1 && !r.hasLine)
                continue; // all flags clear would read as the end record
            w.ub(0, 1);
            w.ub(0, 1); // no new styles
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
    writeStyleCount(w, fills_.size(), version);
    for (const FillStyle& f : fills_) {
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
    writeStyleCount(w, lines_.size(), version);
    for (const LineStyle& l : lines_) {
        w.u16(l.width);
        writeColor(w, l.color, version);
    }
    const int fillBits = fills_.empty() ? 0 : unsignedBits(static_cast<uint32_t>(fills_.size()));
    const int lineBits = lines_.empty() ? 0 : unsignedBits(static_cast<uint32_t>(lines_.size()));
    w.ub(static_cast<uint32_t>(fillBits), 4);
    w.ub(static_cast<uint32_t>(lineBits), 4);
    writeRecords(w, fillBits, lineBits);
    return w.take();
}

std::vector<uint8_t> Shape::shapeOnly(int) const
{
    ByteWriter w;
    const int fillBits = fills_.empty() ? 1 : unsignedBits(static_cast<uint32_t>(fills_.size()));
    const int lineBits = lines_.empty() ? 0 : unsignedBits(static_cast<uint32_t>(lines_.size()));
    w.ub(static_cast<uint32_t>(fillBits), 4);
    w.ub(static_cast<uint32_t>(lineBits), 4);
    writeRecords(w, fillBits, lineBits);
    return w.take();
}

std::vector<uint8_t> Shape::shapeOnly(size_t fillCount, size_t lineCount) const
{
    ByteWriter w;
    const int fillBits = fillCount == 0 ? 0 : unsignedBits(static_cast<uint32_t>(fillCount));
    const int lineBits = lineCount == 0 ? 0 : unsignedBits(static_cast<uint32_t>(lineCount));
    w.ub(static_cast<uint32_t>(fillBits), 4);
    w.ub(static_cast<uint32_t>(lineBits), 4);
    writeRecords(w, fillBits, lineBits);
    return w.take();
}

} // namespace swfwriter
