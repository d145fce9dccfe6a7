#include "features/items/GUILootPopup.h"

#include "core/NamedColors.h"
#include "data/World.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "player/UserVO.h"
#include "gui/widgets/GUILazySprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUILootPopup> GUILootPopup::create()
{
    auto widget = std::make_shared<GUILootPopup>();
    widget->init_construct();
    return widget;
}

GUILootPopup::GUILootPopup()
{
    using WindowShell::scaled;
    setFlag(WidgetFlag::RaiseOnSelect, true);
    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentFrame_->setAutoHeight(true);
    contentFrame_->setAutoWidth(true);
    contentFrame_->setLayout(FrameLayout::Vertical, 0);
    const int32_t pad = scaled(20);
    contentFrame_->setPadding(pad, pad, pad, pad);
    contentFrame_->attachNode(
        createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8));

    auto arrow = GUILazySprite::create("static/data/gui/map/back_teleport_arrow_right.png", 0.0f);
    arrow->init_construct();
    arrow->setFlipX(true);
    arrowFrame_ = GUIFrame::create();
    arrowFrame_->init_construct();
    arrowFrame_->setAutoHeight(true);
    arrowFrame_->setAutoWidth(true);
    arrowFrame_->setLayout(FrameLayout::Vertical, 0);
    arrowFrame_->addWidget(arrow, 0, 0.0f);

    addWidget(arrowFrame_, 0, 0.0f);
    addWidget(contentFrame_, 0, 0.0f);
    setAutoWidth(true);
    setAutoHeight(true);
    setLayout(FrameLayout::Horizontal, scaled(-2));
    setChildAlignment(3);
    setIgnoredByLayout(true);
    refresh();
}

GUILootPopup::~GUILootPopup() = default;

void GUILootPopup::refresh()
{
    contentFrame_->removeAllWidgets(true);
    nicks_.clear();
    for (const BaseUser& member : World::instance().getUser().party.getMembers()) {
        auto row = GUILabel::create(member.nick(), "static/data/font/normal_bold.fnt", 0, 0, false);
        row->setColor(getNamedColor("standart"));
        row->setActionTarget(this, static_cast<int32_t>(nicks_.size()));
        contentFrame_->addWidget(row, 0, 0.0f);
        nicks_.push_back(member.nick());
    }
}
