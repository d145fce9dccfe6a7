#include "features/collections/GUICollectionBuyWnd.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/TextStyle.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/WindowShell.h"

namespace {

std::shared_ptr<GUICustomRichTextView> makeCollectionBuyText(bool large)
{
    auto view = GUICustomRichTextView::create(0, 0);
    view->setAutoWidth(true);
    view->setAutoHeight(true);
    TextStyle style;
    style.font = large ? "static/data/font/large.fnt" : "static/data/font/normal.fnt";
    style.resolveFont();
    if (large) {
        style.bold = true;
        style.resolveFont();
    }
    style.color = getNamedColor("title");
    style.horizontalAlignment = 2;
    style.verticalAlignment = 0;
    style.size = 2;
    view->pushStyle(style);
    view->setText("TEST TEXT!!!");
    return view;
}

std::shared_ptr<GUISpriteButton> makeCollectionBuyArrow(bool pointsRight)
{
    auto button = GUISpriteButton::create("static/data/gui/scroll/scroll_button_small.png");
    button->init_construct();
    auto arrow = GUISprite::create("");
    arrow->init_construct();
    arrow->setImage("static/data/gui/scroll/scroll_left.png", false);
    arrow->setPosition(button->getWidth() / 2, button->getHeight() / 2, 3);
    arrow->setFlipX(pointsRight);
    button->addChild(arrow, 1.0f);
    return button;
}

} // namespace

std::shared_ptr<GUICollectionBuyWnd> GUICollectionBuyWnd::create()
{
    auto widget = std::make_shared<GUICollectionBuyWnd>();
    widget->init_construct();
    return widget;
}

GUICollectionBuyWnd::GUICollectionBuyWnd() : GUIWindow2("collectionBuyWindow", 0, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(16));
    setChildAlignment(0x11);
    const int32_t pad = scaled(24);
    setPadding(pad, pad, pad, pad);
    setAutoWidth(true);
    setAutoHeight(true);
    setCloseButtonVisible(false);
    WindowShell::centre(*this);
    setSeparateLayer(true);

    auto buttonRow = GUIFrame::create();
    buttonRow->init_construct();
    buttonRow->setAutoWidth(true);
    buttonRow->setAutoHeight(true);
    buttonRow->setLayout(FrameLayout::Horizontal, scaled(16));
    buttonRow->setChildAlignment(3);
    buyButton_ = createTextButton(localizeText("Купить"), "Green");
    buyButton_->setActionTarget(this, 0);
    cancelButton_ = createTextButton(localizeText("Отменить"), "Yellow");
    cancelButton_->setActionTarget(this, 0);
    buttonRow->addWidget(buyButton_, 0, 0.0f);
    buttonRow->addWidget(cancelButton_, 0, 0.0f);
    addWidget(buttonRow, 0, 0.0f);

    costView_ = makeCollectionBuyText(false);
    addWidget(costView_, 0, 0.0f);

    redLabel_ = GUILabel::create("", "static/data/font/normal.fnt", 0, 0, false);
    redLabel_->setColor(getNamedColor("red"));
    addWidget(redLabel_, 0, 0.0f);

    auto amountRow = GUIFrame::createWithSize(0, 0);
    amountRow->setLayout(FrameLayout::Horizontal, scaled(4));
    amountRow->setChildAlignment(3);
    const int32_t top = (superTitleFrame_ ? superTitleFrame_->getInnerHeight() : 0) +
                        (titlePanel_ ? titlePanel_->getInnerHeight() : 0);
    amountRow->setPadding(scaled(20), 0, scaled(20), top);
    amountRow->setAutoWidth(true);
    amountRow->setAutoHeight(true);
    auto left = makeCollectionBuyArrow(false);
    left->setActionTarget(this, kLeftArrowAction);
    amountRow->addWidget(left, 0, 0.0f);
    amountField_ = GUIInputNumber::create(
        cocos2d::CCSize(static_cast<float>(scaled(200)), static_cast<float>(left->getHeight())),
        cocos2d::ccColor3B{255, 255, 255}, true);
    amountField_->init_construct();
    amountField_->setActionTarget(this, kAmountAction);
    amountRow->addWidget(amountField_, 0, 0.0f);
    auto right = makeCollectionBuyArrow(true);
    right->setActionTarget(this, kRightArrowAction);
    amountRow->addWidget(right, 0, 0.0f);
    addWidget(amountRow, 0, 0.0f);

    headingView_ = makeCollectionBuyText(true);
    addWidget(headingView_, 0, 0.0f);
}

GUICollectionBuyWnd::~GUICollectionBuyWnd() = default;
