#include "SwfTimeline.h"

#include <algorithm>

namespace swfwriter {

void Timeline::tag(uint16_t code, std::vector<uint8_t> payload)
{
    Tag t;
    t.code = code;
    t.payload = std::move(payload);
    tags_.push_back(std::move(t));
}

namespace {

void writePlacementBody(ByteWriter& w, const Placement& p, bool version3)
{
    const bool hasClipActions = !p.clipActions.empty();
    uint8_t flags = 0;
    flags |= hasClipActions ? 0x80 : 0;
    flags |= p.clipDepth ? 0x40 : 0;
    flags |= !p.name.empty() ? 0x20 : 0;
    flags |= p.ratio ? 0x10 : 0;
    flags |= p.colorTransform ? 0x08 : 0;
    flags |= p.matrix ? 0x04 : 0;
    flags |= p.characterId ? 0x02 : 0;
    flags |= p.move ? 0x01 : 0;
    w.u8(flags);
    if (version3) {
        uint8_t flags2 = 0;
        flags2 |= p.backgroundColor ? 0x40 : 0;
        flags2 |= p.visible ? 0x20 : 0;
        flags2 |= !p.className.empty() ? 0x08 : 0;
        flags2 |= p.bitmapCache ? 0x04 : 0;
        flags2 |= p.blendMode ? 0x02 : 0;
        flags2 |= !p.filterList.empty() ? 0x01 : 0;
        w.u8(flags2);
    }
    w.u16(p.depth);
    if (version3 && !p.className.empty())
        w.string(p.className);
    if (p.characterId)
        w.u16(*p.characterId);
    if (p.matrix)
        w.matrix(*p.matrix);
    if (p.colorTransform)
        w.colorTransform(*p.colorTransform, true);
    if (p.ratio)
        w.u16(*p.ratio);
    if (!p.name.empty())
        w.string(p.name);
    if (p.clipDepth)
        w.u16(*p.clipDepth);
    if (version3) {
        if (!p.filterList.empty())
            w.bytes(p.filterList);
        if (p.blendMode)
            w.u8(*p.blendMode);
        if (p.bitmapCache)
            w.u8(*p.bitmapCache);
        if (p.visible)
            w.u8(*p.visible);
        if (p.backgroundColor)
            w.rgba(*p.backgroundColor);
    }
    if (hasClipActions)
        w.bytes(p.clipActions);
}

} // namespace

void Timeline::placeObject2(const Placement& p)
{
    ByteWriter w;
    writePlacementBody(w, p, false);
    tag(kPlaceObject2, w.take());
}

void Timeline::placeObject3(const Placement& p)
{
    ByteWriter w;
    writePlacementBody(w, p, true);
    tag(kPlaceObject3, w.take());
}

void Timeline::removeObject2(uint16_t depth)
{
    ByteWriter w;
    w.u16(depth);
    tag(kRemoveObject2, w.take());
}

void Timeline::frameLabel(const std::string& name, bool namedAnchor)
{
    ByteWriter w;
    w.string(name);
    if (namedAnchor)
        w.u8(1);
    tag(kFrameLabel, w.take());
}

void Timeline::showFrame()
{
    tag(kShowFrame, {});
    ++frames_;
}

void Timeline::doAction(const std::vector<uint8_t>& actions)
{
    tag(kDoAction, actions);
}

void Timeline::damageLastTag(int32_t lengthDelta)
{
    if (!tags_.empty())
        tags_.back().lengthDelta += lengthDelta;
}

void Timeline::longHeaderOnLastTag()
{
    if (!tags_.empty())
        tags_.back().longHeader = true;
}

void writeTag(ByteWriter& w, const Tag& t)
{
    const int64_t declared = std::max<int64_t>(0, int64_t(t.payload.size()) + t.lengthDelta);
    const bool longForm = t.longHeader || declared >= 63 || t.payload.size() >= 63;
    if (longForm) {
        w.u16(uint32_t(t.code) << 6 | 0x3F);
        w.u32(static_cast<uint32_t>(std::min<int64_t>(declared, 0xFFFFFFFFll)));
    } else {
        w.u16(uint32_t(t.code) << 6 | static_cast<uint32_t>(declared));
    }
    w.bytes(t.payload);
}

} // namespace swfwriter
