#include "features/quests/GUINpcActionWindow.h"

#include "app/Locale.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/widgets/GUIBatchSprite.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISeparator.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUINpcActionWindow> GUINpcActionWindow::create()
{
    auto widget = std::make_shared<GUINpcActionWindow>();
    widget->init_construct();
    return widget;
}

GUINpcActionWindow::GUINpcActionWindow() : GUIWindow2("npcActionWindow", 1, 0)
{
    using WindowShell::scaled;
    setCloseButtonVisible(false);
    setHelpButtonVisible(false);
    setFlag(WidgetFlag::ClosedInFight, true);
    setSize(scaled(1300), scaled(200));

    ribbon_ = GUIBatchSprite::create("static/data/gui/quests/ribbonWideRed.png", 1);
    ribbon_->setIgnoredByLayout(true);
    addWidget(ribbon_, 0, 0.0f);

    picture_ = GUISprite::create("");
    picture_->init_construct();
    picture_->setImage(getLocalePath("gui/vipOffer.png"), false);
    picture_->setIgnoredByLayout(true);
    addWidget(picture_, 0, 0.0f);

    offerImage_ = GUILazySprite::create("", 0.0f);
    offerImage_->init_construct();
    offerImage_->addListener(Evt::SpriteImageSet, this);
    offerImage_->setIgnoredByLayout(true);
    addWidget(offerImage_, 0, 1.0f);

    closeButton_ = GUISpriteButton::create("static/data/gui/fight/obsAvatarCloseBtn.png");
    closeButton_->init_construct();
    closeButton_->setActionTarget(this, 0);
    closeButton_->setIgnoredByLayout(true);
    addWidget(closeButton_, 0, 0.0f);

    background_ = GUIFrame::create();
    background_->setIgnoredByLayout(true);
    background_->setLayout(FrameLayout::Vertical, 0);
    background_->setChildAlignment(3);
    background_->attachNode(createSingleTilesetWithKey(0, "static/data/gui/tilesets/windows/general_C.png"));
    addWidget(background_, 0, 0.0f);

    separator_ = GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false);
    separator_->setIgnoredByLayout(true);
    separator_->setWidth(WindowShell::plusScaled(getInnerWidth(), -6));
    addWidget(separator_, 0, -1.0f);

    content_ = GUIFrame::create();
    content_->setAutoHeight(true);
    content_->setAutoWidth(true);
    content_->setLayout(FrameLayout::Vertical, scaled(20));
    content_->setChildAlignment(3);
    content_->setPadding(0, scaled(20), scaled(80), scaled(40));
    addWidget(content_, 0, 0.0f);

    setAutoHeight(true);
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(0xa);
    WindowShell::centre(*this);
    WindowShell::listenOnModel(this, {Evt::NpcActionStarted});
}

GUINpcActionWindow::~GUINpcActionWindow() = default;
