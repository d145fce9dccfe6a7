#include "fight/scene/ArenaPackage.h"

#include "engine/CCData.h"
#include "resources/PlistReader.h"
#include "resources/TarIndex.h"

#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace arena_package_detail {

// The value of the element's first attribute of that name, letter case
// ignored; null when absent.
const char* attributeOf(const XMLNode& element, const char* name)
{
    const int count = element.nAttribute();
    for (int i = 0; i < count; ++i) {
        const XMLNode::Attribute attribute = element.getAttribute(i);
        if (attribute.name && strcasecmp(attribute.name, name) == 0)
            return attribute.value;
    }
    return nullptr;
}

std::string textOf(const XMLNode& element, const char* name)
{
    const char* value = attributeOf(element, name);
    return value ? std::string(value) : std::string();
}

} // namespace arena_package_detail

const std::string& ArenaPackage::atlasMember()
{
    static const std::string name = "arena.c4bpp.pvr.ccz";
    return name;
}

const std::string& ArenaPackage::framesMember()
{
    static const std::string name = "arena.c4bpp.pvr.plist";
    return name;
}

const std::string& ArenaPackage::layoutMember()
{
    static const std::string name = "arena.xml";
    return name;
}

ArenaPackage ArenaPackage::read(const std::shared_ptr<cocos2d::CCData>& data)
{
    ArenaPackage package;
    if (!data || !data->bytes || data->size == 0)
        return package;
    const TarIndex index = readTarIndex(data);
    package.atlas = index.extract(atlasMember());
    if (const auto frames = index.extract(framesMember()))
        package.frames = readPlistDictionary(frames);
    if (const auto layout = index.find(layoutMember())) {
        if (layout->data && layout->size > 0)
            package.layout = XMLNode::parseBuffer(layout->data, size_t(layout->size), "Arena");
    }
    return package;
}

float ArenaPackage::readNumber(const char* text)
{
    if (!text)
        return 0.0f;
    const double value = std::atof(text);
    if (std::isnan(value))
        return 0.0f;
    if (value > MaxCoordinate)
        return MaxCoordinate;
    if (value < -MaxCoordinate)
        return -MaxCoordinate;
    return float(value);
}

ArenaPackage::Layout ArenaPackage::readLayout(const XMLNode& arena)
{
    using namespace arena_package_detail;
    Layout layout;
    if (arena.isEmpty())
        return layout;
    const float width = readNumber(attributeOf(arena, "width"));
    const float height = readNumber(attributeOf(arena, "height"));
    layout.width = width == 0.0f ? DefaultWidth : width;
    layout.height = height == 0.0f ? DefaultHeight : height;
    const int count = arena.nChildNode();
    for (int i = 0; i < count && layout.layers.size() < MaxLayers; ++i) {
        const XMLNode child = arena.getChildNode(i);
        const char* name = child.getName();
        if (!name || strcasecmp(name, "Layer") != 0)
            continue;
        Layer layer;
        layer.file = textOf(child, "file");
        layer.type = textOf(child, "type");
        layer.x = readNumber(attributeOf(child, "x"));
        layer.y = readNumber(attributeOf(child, "y"));
        layer.anchorX = readNumber(attributeOf(child, "anchorX"));
        layer.anchorY = readNumber(attributeOf(child, "anchorY"));
        layout.layers.push_back(std::move(layer));
    }
    return layout;
}
