#include "features/hud/StatusListPanel.h"

#include "data/World.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/MainGUI.h"

#include <algorithm>

StatusListPanel::~StatusListPanel() = default;

void StatusListPanel::build(const std::function<void(GUIFrame& header)>& fillHeader)
{
    setChildAlignment(0x11);
    arrow_ = GUISprite::create("static/data/gui/arrowDown.png");
    arrow_->setIgnoredByLayout(true);
    arrow_->setActionTarget(this, 0);
    addWidget(arrow_, 0, 1.0f);
    setLayout(1, 8);
    setAutoHeight(true);
    setPadding(8, 8, 8, 8);
    TilesetPtr background = createNineSliceTileset(0, "static/data/gui/tilesets/arealinks/loc_list_", 8);
    // Without the GUI atlas the panel has no background and no width of its own.
    if (background) {
        background->setPiece(2, "static/data/gui/tilesets/arealinks/loc_list_B2.png", true);
        setWidth(background->getMinWidth());
        attachNode(background);
    }

    list_ = GUIListPanel::create(false);
    list_->setWidth(getInnerWidth());
    headerRow_ = GUIFrame::createWithSize(getInnerWidth(), 0);
    headerRow_->setLayout(2, 12);
    headerRow_->setChildAlignment(3);
    headerRow_->setPadding(0, 16, 0, 16);
    headerRow_->setAutoHeight(true);
    headerRow_->setActionTarget(this, 0);
    fillHeader(*headerRow_);
    headerRow_->updateLayout();
    list_->addItem(headerRow_);
    const GUIFramePtr& content = list_->getContent();
    const int32_t contentWidth =
        list_->getInnerWidth() - (content ? content->getPaddingLeft() + content->getPaddingRight() : 0);
    body_ = GUIFrame::createWithSize(contentWidth, 0);
    body_->setLayout(1, 16);
    body_->setAutoHeight(true);
    list_->addItem(body_);
    details_ = GUIFrame::createWithSize(contentWidth, 0);
    details_->setLayout(1, 16);
    details_->setAutoHeight(true);
    details_->setPadding(0, 0, 0, 16);
    list_->addItem(details_);
    addWidget(list_, 0, 0.0f);
    expanded_ = false;
    details_->setVisible(false);
    relayout();
}

void StatusListPanel::setExpanded(bool expanded)
{
    expanded_ = expanded;
    details_->setVisible(expanded);
    relayout();
}

void StatusListPanel::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt == Evt::WidgetClick && sender && (sender == arrow_.get() || sender == headerRow_.get())) {
        setExpanded(!expanded_);
        return;
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}

void StatusListPanel::relayout()
{
    const GUIFramePtr& content = list_->getContent();
    int32_t height = content ? content->getHeight() : 0;
    height += list_->getPaddingTop() + list_->getPaddingBottom();
    if (expanded_) {
        const auto& gui = World::instance().getMainGui();
        if (gui)
            height = std::min(height, gui->getHeight() / 3);
    }
    list_->setHeight(height);
    updateLayout();
    arrow_->setFlipY(expanded_);
    arrow_->setPosition(getWidth() - 8, getHeight() - 8, 0x18);
}
