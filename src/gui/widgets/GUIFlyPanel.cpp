#include "gui/widgets/GUIFlyPanel.h"

#include "app/GuiScale.h"
#include "gui/core/Tileset.h"
#include "gui/widgets/GUISprite.h"

GUIFlyPanel::GUIFlyPanel()
{
    setTouchTransparent(false);
    setDraggable(false);
    setRaiseOnSelect(true);
    setFlag(WidgetFlag::Open, false);
    CCNode::setVisible(false);
    setAutoWidth(true);
    setAutoHeight(true);
    const int32_t pad = int32_t(8.0f * getGuiScale());
    setPadding(pad, pad, pad, pad);
    setLayout(FrameLayout::Vertical, 0);
    arrow_ = GUISprite::create("");
    arrow_->setImage("static/data/gui/map/back_teleport_arrow_up.png", false);
    arrow_->setIgnoredByLayout(true);
    addWidget(arrow_, -1, 0.0f);
    if (auto background = createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        attachNode(background);
}

GUIFlyPanel::~GUIFlyPanel() = default;

void GUIFlyPanel::onOpen()
{
    GUIFrame::onOpen();
    arrow_->setPosition(getWidth() / 2, getHeight() - 3, WidgetAlign::CenterX | WidgetAlign::Bottom);
}

void GUIFlyPanel::setContent(const GUIWidgetPtr& content)
{
    if (content_)
        removeWidget(content_, false);
    content_ = content;
    if (content_)
        addWidget(content_, 0, 0.0f);
}
