#include "features/hud/GUIBattleButton.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUIBattleButton> GUIBattleButton::create()
{
    auto button = std::make_shared<GUIBattleButton>();
    button->init_construct();
    return button;
}

GUIBattleButton::GUIBattleButton() = default;

GUIBattleButton::~GUIBattleButton() = default;

GUIFramePtr GUIBattleButton::makePictureFrame(const std::shared_ptr<GUISprite>& picture) const
{
    auto frame = GUIFrame::create();
    frame->setLayout(FrameLayout::Vertical, 0);
    frame->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    frame->setAutoWidth(true);
    frame->setAutoHeight(true);
    frame->addWidget(picture, 0, 0.0f);
    frame->updateLayout();
    return frame;
}

std::shared_ptr<GUILabel> GUIBattleButton::addCaption(const GUIFramePtr& frame, const std::string& text) const
{
    // The caption sits right of the picture's left 80·s and keeps 12·s from
    // its right edge.
    const int32_t left = static_cast<int32_t>(80.0f * guiScale);
    const int32_t right = static_cast<int32_t>(12.0f * guiScale);
    auto label = GUILabel::create(localizeText(text), "static/data/font/normal_bold.fnt",
                                  frame->getWidth() - (left + right), 1, false);
    label->setIgnoredByLayout(true);
    label->setLineSpacing(-8);
    label->setColor(getNamedColor("lightYellow"));
    label->setPosition(left + (frame->getWidth() - left - right) / 2, frame->getHeight() / 2,
                       WidgetAlign::CenterX | WidgetAlign::CenterY);
    frame->addWidget(label, 0, 0.0f);
    return label;
}

void GUIBattleButton::init_construct()
{
    GUIFrame::init_construct();
    if (built_)
        return;
    built_ = true;
    const int32_t diceBottom = static_cast<int32_t>(-4.0f * guiScale);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    setAutoWidth(true);
    setAutoHeight(true);

    fightImage_ = GUISprite::create("static/data/gui/toppanel/btn_top_fight_active.png");
    fightFrame_ = makePictureFrame(fightImage_);
    fightCaption_ = addCaption(fightFrame_, "Сражения");

    diceImage_ = GUISprite::create("static/data/gui/dice/button_dice_unactive.png");
    diceFrame_ = makePictureFrame(diceImage_);
    diceFrame_->setPadding(0, diceBottom, 0, 0);
    addCaption(diceFrame_, "Кости");

    waitingGroup_ = GUIFrame::create();
    waitingGroup_->setLayout(FrameLayout::Vertical, 0);
    waitingGroup_->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    waitingGroup_->setAutoWidth(true);
    waitingGroup_->setAutoHeight(true);
    waitingGroup_->setVisible(false);

    waitingImage_ = GUISprite::create("static/data/gui/toppanel/btn_top_fight_active.png");
    waitingFrame_ = makePictureFrame(waitingImage_);
    waitingCaption_ = addCaption(waitingFrame_, "Ожидание");

    flashImage_ = GUISprite::create("static/data/gui/toppanel/btn_top_fight_flash.png");
    flashFrame_ = makePictureFrame(flashImage_);
    flashCaption_ = addCaption(flashFrame_, "Ожидание");
    flashFrame_->setVisible(false);

    waitingDiceImage_ = GUISprite::create("static/data/gui/dice/button_dice_unactive.png");
    waitingDiceFrame_ = makePictureFrame(waitingDiceImage_);
    waitingDiceFrame_->setPadding(0, diceBottom, 0, 0);
    addCaption(waitingDiceFrame_, "Ожидание");

    activeDiceImage_ = GUISprite::create("static/data/gui/dice/button_dice_active.png");
    activeDiceFrame_ = makePictureFrame(activeDiceImage_);
    activeDiceFrame_->setPadding(0, diceBottom, 0, 0);
    addCaption(activeDiceFrame_, "Ожидание");
    activeDiceFrame_->setVisible(false);

    auto hint = GUISprite::create("static/data/gui/toppanel/hint_top_fight.png");
    hint->setIgnoredByLayout(true);
    hintFrame_ = GUIFrame::createWithSize(hint->getWidth(), hint->getHeight());
    hintFrame_->setLayout(FrameLayout::Vertical, 0);
    hintFrame_->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    hintFrame_->setIgnoredByLayout(true);
    hintFrame_->addWidget(hint, 0, 0.0f);
    hintLabel1_ = GUILabel::create("", "static/data/font/small_gradient.fnt", 0, 0, false);
    hintLabel2_ = GUILabel::create("", "static/data/font/small_gradient.fnt", 0, 0, false);
    hintFrame_->addWidget(hintLabel2_, 0, 0.0f);
    hintFrame_->addWidget(hintLabel1_, 0, 0.0f);

    waitingGroup_->addWidget(hintFrame_, 0, 0.0f);
    waitingGroup_->addWidget(waitingFrame_, 0, 0.0f);
    waitingGroup_->addWidget(flashFrame_, 0, 0.0f);
    waitingGroup_->addWidget(activeDiceFrame_, 0, 0.0f);
    waitingGroup_->addWidget(waitingDiceFrame_, 0, 0.0f);
    waitingDiceFrame_->setVisible(false);
    activeDiceFrame_->setVisible(false);
    hintFrame_->setPosition(static_cast<int32_t>(20.0f * guiScale), static_cast<int32_t>(4.0f * guiScale),
                            WidgetAlign::Left | WidgetAlign::Top);

    addWidget(fightFrame_, 0, 0.0f);
    addWidget(waitingGroup_, 0, 0.0f);
    addWidget(diceFrame_, 0, 0.0f);
    updateTint();
}

void GUIBattleButton::setDice(bool dice, int32_t value)
{
    dice_ = dice;
    diceValue_ = value;
}

void GUIBattleButton::clientUpdate(float dt)
{
    if (waiting_) {
        flashTimer_ -= dt;
        if (flashTimer_ <= 0.0f) {
            const bool diceBlink = shipMode_ && shipCount_ <= 0;
            if (waitingDiceFrame_) {
                waitingDiceFrame_->setVisible(diceBlink && !flashPhase_);
                activeDiceFrame_->setVisible(diceBlink && flashPhase_);
                waitingFrame_->setVisible(!diceBlink && !flashPhase_);
                flashFrame_->setVisible(!diceBlink && flashPhase_);
            }
            flashPhase_ = !flashPhase_;
            // Set, not added to: a long frame makes one blink step only.
            flashTimer_ = 0.5f;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIBattleButton::setColor(const cocos2d::ccColor3B& color)
{
    baseColor_ = color;
    updateTint();
}

void GUIBattleButton::setTouchEnabled(bool enabled)
{
    // Disabling also deselects, releases and un-hovers the button.
    GUIFrame::setTouchEnabled(enabled);
    updateTint();
}

void GUIBattleButton::setPressed(bool pressed)
{
    if (isTouchEnabled())
        GUIFrame::setPressed(pressed);
    updateTint();
}

void GUIBattleButton::setHovered(bool hovered)
{
    GUIFrame::setHovered(hovered);
    updateTint();
}

void GUIBattleButton::updateTint()
{
    cocos2d::ccColor3B tint = baseColor_;
    if (isPressed())
        tint = cocos2d::ccColor3B{164, 164, 164};
    else if (isHovered())
        tint = cocos2d::ccColor3B{192, 192, 192};
    if (!isTouchEnabled())
        tint = cocos2d::ccColor3B{128, 128, 128};
    for (const auto& picture : {waitingImage_, fightImage_, flashImage_, waitingDiceImage_, activeDiceImage_, diceImage_})
        if (picture)
            picture->setColor(tint);
}
