#include "location/GUISubAreaWindow.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUILabel.h"
#include "location/AreaMap.h"
#include "location/GUISubArea.h"
#include "screens/main/WindowShell.h"

#include <utility>

std::shared_ptr<GUISubAreaWindow> GUISubAreaWindow::create(std::shared_ptr<AreaMap> locationScene)
{
    auto widget = std::make_shared<GUISubAreaWindow>(std::move(locationScene));
    widget->init_construct();
    return widget;
}

GUISubAreaWindow::GUISubAreaWindow(std::shared_ptr<AreaMap> locationScene)
    : GUIWindow2("subAreaWindow", 2, 0), locationScene_(std::move(locationScene))
{
    view_ = GUISubArea::create(locationScene_);
    addWidget(view_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, 0);
    setAutoWidth(true);
    setAutoHeight(true);
    setAnimateOpenClose(false);
    bottomPanel_ = WindowShell::addBottomPanel(*this);
}

GUISubAreaWindow::~GUISubAreaWindow() = default;

void GUISubAreaWindow::setSubArea(int32_t subAreaId, int32_t value)
{
    subAreaId_ = subAreaId;
    value_ = value;
}

void GUISubAreaWindow::showDescription(const std::string& text)
{
    if (text.empty() || !bottomPanel_)
        return;
    const float s = guiScale;
    const int32_t width = static_cast<int32_t>(static_cast<float>(getWidth()) - 32.0f * s);
    bottomPanel_->setWidth(width);
    bottomPanel_->removeAllWidgets();
    GUIFramePtr panel = GUIFrame::createWithSize(width, 0);
    panel->setAutoHeight(true);
    panel->setLayout(FrameLayout::Vertical, 0);
    panel->setChildAlignment(6);
    panel->setPadding(int32_t(16.0f * s), int32_t(12.0f * s), int32_t(16.0f * s), int32_t(12.0f * s));
    addTilesetBackground(*panel, "static/data/gui/panels/panel4");
    auto label = GUILabel::create(text, "static/data/font/normal.fnt", panel->getInnerWidth() - 8, 0);
    label->setColor(getNamedColor("standart"));
    panel->addWidget(label, 0, 0.0f);
    bottomPanel_->addWidget(panel, 0, 0.0f);
    bottomPanel_->setVisible(true);
}
