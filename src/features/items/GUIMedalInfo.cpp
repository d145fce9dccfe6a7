#include "features/items/GUIMedalInfo.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIMedalInfo> GUIMedalInfo::create()
{
    auto widget = std::make_shared<GUIMedalInfo>();
    widget->init_construct();
    return widget;
}

GUIMedalInfo::GUIMedalInfo() : GUIWindow2("medalInfoWindow", 1, 200)
{
    picture_ = WindowShell::setUpPictureInfoWindow(*this);
    info_ = GUIFrame::createWithSize(getInnerWidth(), 0);
    info_->setAutoHeight(true);
    info_->setLayout(FrameLayout::Vertical, 0);
    info_->setChildAlignment(0x24);
    addWidget(info_, 0, 0.0f);
    WindowShell::centre(*this);
}

void GUIMedalInfo::reset()
{
    params_.clear();
    setTitle(std::string(), 0);
    setPicture(std::string());
    setTitleColor(getNamedColor("title"));
    if (info_)
        info_->removeAllWidgets();
    buttons_.reset();
}

void GUIMedalInfo::setPicture(const std::string& path)
{
    if (picture_)
        picture_->loadImage(path, 0.0f);
}

void GUIMedalInfo::addButton(const std::string& caption, int32_t actionId, const std::string& icon, int32_t style)
{
    if (!buttons_) {
        const float s = guiScale;
        buttons_ = GUIFrame::create();
        buttons_->init_construct();
        buttons_->setSize(getInnerWidth(), 0);
        buttons_->setAutoHeight(true);
        buttons_->setPadding(int32_t(12.0f * s), int32_t(4.0f * s), int32_t(12.0f * s), int32_t(12.0f * s));
        buttons_->setLayout(FrameLayout::Horizontal, int32_t(6.0f * s));
        buttons_->setChildAlignment(0x21);
        if (info_)
            info_->addWidget(buttons_, 0, 0.0f);
    }
    static const char* const styles[] = {"Green", "Yellow", "Red"};
    GUIFramePtr content = GUIFrame::create();
    content->init_construct();
    content->setLayout(FrameLayout::Horizontal, int32_t(4.0f * guiScale));
    content->setChildAlignment(6);
    content->setAutoWidth(true);
    content->setAutoHeight(true);
    content->addWidget(GUILazySprite::create(icon, 0.0f), 0, 0.0f);
    content->addWidget(GUILabel::create(caption, "static/data/font/normal.fnt", 0, 0), 1, 0.0f);
    auto button = createFrameButton(buttonTilesetForStyle(styles[style >= 0 && style <= 2 ? style : 0]), content);
    button->setActionTarget(this, actionId);
    // Equal orders keep the call order, which the row shows left to right.
    buttons_->addWidget(button, 0, 0.0f);
}
