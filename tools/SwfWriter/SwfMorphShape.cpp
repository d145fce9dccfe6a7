#include "SwfMorphShape.h"

#include "SwfMovie.h"

#include <algorithm>

namespace swfwriter {

namespace {

constexpr uint16_t kMorphShapeTag = 46;
constexpr uint16_t kMorphShape2Tag = 84;

void writeMorphStyleCount(ByteWriter& w, size_t count)
{
    if (count >= 0xFF) {
        w.u8(0xFF);
        w.u16(static_cast<uint32_t>(std::min<size_t>(count, 0xFFFF)));
    } else {
        w.u8(static_cast<uint32_t>(count));
    }
}

void writeMorphFill(ByteWriter& w, const MorphFillStyle& f)
{
    w.u8(static_cast<uint8_t>(f.kind));
    switch (f.kind) {
    case FillKind::Solid:
        w.rgba(f.startColor);
        w.rgba(f.endColor);
        break;
    case FillKind::LinearGradient:
    case FillKind::RadialGradient:
    case FillKind::FocalGradient:
        w.matrix(f.startMatrix);
        w.matrix(f.endMatrix);
        w.u8(static_cast<uint32_t>(std::min<size_t>(f.gradient.size(), 0xFF)));
        for (size_t i = 0; i < f.gradient.size() && i < 0xFF; ++i) {
            w.u8(f.gradient[i].startRatio);
            w.rgba(f.gradient[i].startColor);
            w.u8(f.gradient[i].endRatio);
            w.rgba(f.gradient[i].endColor);
        }
        break;
    default:
        w.u16(f.bitmapId);
        w.matrix(f.startMatrix);
        w.matrix(f.endMatrix);
        break;
    }
}

// The box of a shape's points widened by half the widest line.
Rect morphBounds(const Shape& s, uint16_t widest)
{
    Rect r = s.bounds();
    const int32_t half = widest / 2;
    return Rect{r.xMin - half, r.xMax + half, r.yMin - half, r.yMax + half};
}

} // namespace

uint16_t MorphShape::addFill(const MorphFillStyle& f)
{
    fills_.push_back(f);
    return static_cast<uint16_t>(fills_.size());
}

uint16_t MorphShape::addLine(const MorphLineStyle& l)
{
    lines_.push_back(l);
    return static_cast<uint16_t>(lines_.size());
}

std::vector<uint8_t> MorphShape::payload(int version) const
{
    uint16_t startWidest = 0, endWidest = 0;
    for (const MorphLineStyle& l : lines_) {
        startWidest = std::max(startWidest, l.startWidth);
        endWidest = std::max(endWidest, l.endWidth);
    }
    ByteWriter styles;
    writeMorphStyleCount(styles, fills_.size());
    for (const MorphFillStyle& f : fills_)
        writeMorphFill(styles, f);
    writeMorphStyleCount(styles, lines_.size());
    for (const MorphLineStyle& l : lines_) {
        styles.u16(l.startWidth);
        styles.u16(l.endWidth);
        if (version >= 2)
            styles.u16(0); // round caps and joins, no fill, scaling, closed
        styles.rgba(l.startColor);
        styles.rgba(l.endColor);
    }
    styles.bytes(start.shapeOnly(fills_.size(), lines_.size()));
    const std::vector<uint8_t> front = styles.take();

    ByteWriter w;
    w.rect(morphBounds(start, startWidest));
    w.rect(morphBounds(end, endWidest));
    if (version >= 2) {
        w.rect(start.bounds());
        w.rect(end.bounds());
        w.ub(0, 6);
        w.ub(usesNonScalingStrokes ? 1 : 0, 1);
        w.ub(usesScalingStrokes ? 1 : 0, 1);
    }
    w.u32(static_cast<uint32_t>(front.size()));
    w.bytes(front);
    w.bytes(end.shapeOnly(0, 0));
    return w.take();
}

uint16_t defineMorphShape(Movie& movie, const MorphShape& shape, int version)
{
    const uint16_t id = movie.takeId();
    ByteWriter w;
    w.u16(id);
    w.bytes(shape.payload(version));
    movie.tag(version >= 2 ? kMorphShape2Tag : kMorphShapeTag, w.take());
    return id;
}

} // namespace swfwriter
