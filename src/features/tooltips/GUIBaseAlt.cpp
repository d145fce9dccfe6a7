#include "features/tooltips/GUIBaseAlt.h"

#include "data/World.h"
#include "engine/CCPoint.h"
#include "gui/core/Tileset.h"
#include "gui/text/MarkupElements.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WindowShell.h"

GUIBaseAlt::GUIBaseAlt(const EventParams& data) : data_(data)
{
    setTouchTransparent(true);
}

GUIBaseAlt::~GUIBaseAlt() = default;

void GUIBaseAlt::anchorToWidget(cocos2d::CCNode*)
{
}

std::string GUIBaseAlt::dataText(const std::string& key) const
{
    return getAnyValue<std::string>(data_, key, std::string());
}

int32_t GUIBaseAlt::dataInt(const std::string& key, int32_t def) const
{
    return getAnyValue<int32_t>(data_, key, def);
}

void GUIBaseAlt::setUpFrame(int32_t layout, int32_t spacing, int32_t padLeft, int32_t padBottom, int32_t padRight,
                            int32_t padTop)
{
    using WindowShell::scaled;
    setLayout(layout, scaled(float(spacing)));
    setPadding(scaled(float(padLeft)), scaled(float(padBottom)), scaled(float(padRight)), scaled(float(padTop)));
    attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
}

AltPlacement altPlacementNearPointer(float pointerX, float pointerY, int32_t screenWidth, int32_t screenHeight,
                                     int32_t altWidth, int32_t altHeight, int32_t left, int32_t right, int32_t down)
{
    AltPlacement p;
    const double x = pointerX;
    const double y = pointerY;
    if (x > double(screenWidth / 2)) {
        p.x = markup::clampToInt32(x - left);
        p.align = WidgetAlign::Right | WidgetAlign::Top;
    } else {
        p.x = markup::clampToInt32(x + right);
        p.align = WidgetAlign::Left | WidgetAlign::Top;
    }
    p.y = markup::clampToInt32(y - down);
    const double bottom = y - down - altHeight;
    if (bottom < 20.0) {
        const int32_t leftEdge = placedLeft(p.x, altWidth, p.align);
        if (double(screenHeight) - 20.0 > y + down + altHeight)
            p.y = markup::clampToInt32(y + down);
        else
            p.y = 20;
        p.x = leftEdge;
        p.align = WidgetAlign::Left | WidgetAlign::Bottom;
    }
    return p;
}

void GUIBaseAlt::placeNearPointer(int32_t left, int32_t right, int32_t down)
{
    const std::shared_ptr<MainGUI>& gui = World::instance().getMainGui();
    const cocos2d::CCPoint& touch = World::instance().lastTouchLocation();
    cocos2d::CCPoint point = gui ? gui->convertToNodeSpace(touch) : touch;
    const int32_t screenWidth = gui ? gui->getWidth() : 0;
    const int32_t screenHeight = gui ? gui->getHeight() : 0;
    const AltPlacement p =
        altPlacementNearPointer(point.x, point.y, screenWidth, screenHeight, getWidth(), getHeight(), left, right, down);
    if (p.x != getX() || p.y != getY() || p.align != getAlign())
        setPosition(p.x, p.y, p.align);
}
