#include "gui/lists/GUITab.h"

#include "app/GuiScale.h"
#include "gui/core/Tileset.h"

#include <cmath>

GUITabPtr GUITab::create(const GUIWidgetPtr& content)
{
    return std::make_shared<GUITab>(content);
}

GUITab::GUITab(const GUIWidgetPtr& content)
{
    setRaiseOnSelect(true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    const int32_t h = int32_t(4 * guiScale);
    const int32_t v = int32_t(2 * guiScale);
    setPadding(h, v, h, v);
    setAutoWidth(true);
    auto strut = GUIWidget::create();
    strut->setSize(int32_t(100 * guiScale), 0);
    addWidget(strut, 0, 0.0f);
    setContent(content);
}

GUITab::~GUITab() = default;

void GUITab::setContent(const GUIWidgetPtr& content)
{
    if (content_)
        removeWidget(content_, false);
    content_ = content;
    if (content_)
        addWidget(content_, 0, 0.0f);
}

void GUITab::setTilesets(const std::string& unselected, const std::string& selected, float delay)
{
    if (delay == 0.0f) {
        applyTilesets(unselected, selected);
        return;
    }
    std::weak_ptr<cocos2d::CCNode> weak = shared_from_this();
    addDeferredAction(delay, [this, weak, unselected, selected] {
        if (weak.lock())
            applyTilesets(unselected, selected);
    });
}

void GUITab::applyTilesets(const std::string& unselected, const std::string& selected)
{
    detachAllNodes();
    TilesetPtr normal = createNineSliceTileset(0, unselected, 8);
    TilesetPtr chosen = createNineSliceTileset(1, selected, 8);
    if (normal) {
        const int32_t v = int32_t(2 * guiScale);
        setPadding(normal->getLeftWidth(), v, normal->getRightWidth(), v);
        setSize(width_, int32_t(float(normal->getMinHeight()) + 4.0f * guiScale));
    }
    attachNode(normal);
    attachNode(chosen);
    setSelected(isSelected());
    setTouchEnabled(isTouchEnabled());
}

void GUITab::setSelected(bool selected)
{
    GUIWidget::setSelected(selected);
    if (isSelected()) {
        hideAttachedNode(0);
        showAttachedNode(1);
    } else {
        showAttachedNode(0);
        hideAttachedNode(1);
    }
}

void GUITab::setTouchEnabled(bool enabled)
{
    GUIWidget::setTouchEnabled(enabled);
    const cocos2d::ccColor3B tint = enabled ? cocos2d::ccColor3B{255, 255, 255} : cocos2d::ccColor3B{128, 128, 128};
    for (int32_t key : {0, 1}) {
        if (auto t = getAttachedNode(key))
            t->setColor(tint);
    }
}
