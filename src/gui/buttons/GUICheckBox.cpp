#include "gui/buttons/GUICheckBox.h"

#include "gui/core/Tileset.h"
#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUICheckBox> GUICheckBox::create(const std::string& tilesetPrefix, const std::string& checkImage)
{
    auto box = std::make_shared<GUICheckBox>(tilesetPrefix, checkImage);
    box->setActionTarget(box.get(), 0);
    box->init_construct();
    return box;
}

GUICheckBox::GUICheckBox(const std::string& tilesetPrefix, const std::string& checkImage)
{
    setCallback([this] { toggle(); });
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    setAutoWidth(true);
    setAutoHeight(true);
    innerBox_ = GUIFrame::create();
    innerBox_->init_construct();
    innerBox_->setLayout(FrameLayout::Vertical, 0);
    innerBox_->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    checkMark_ = GUISprite::create(checkImage);
    checkMark_->init_construct();
    innerBox_->addWidget(checkMark_, -1, 0.0f);
    checkMark_->setHidden(true);
    addWidget(innerBox_, -1, 0.0f);
    background_ = tilesetPrefix.empty() ? nullptr : createNineSliceTileset(0, tilesetPrefix, 8);
    if (background_)
        innerBox_->attachNode(background_);
    const int32_t side = tilesetPrefix.empty() ? checkMark_->getHeight() : (background_ ? background_->getMinHeight() : 0);
    innerBox_->setSize(side, side);
}

GUICheckBox::~GUICheckBox() = default;

void GUICheckBox::showState()
{
    checkMark_->setHidden(!checked_);
    if (caption)
        caption->setColor(checked_ ? checkedColor : uncheckedColor);
}

void GUICheckBox::toggle()
{
    checked_ = !checked_;
    showState();
}

void GUICheckBox::setChecked(bool value)
{
    if (value == checked_)
        return;
    checked_ = value;
    showState();
}
