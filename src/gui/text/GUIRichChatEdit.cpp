#include "gui/text/GUIRichChatEdit.h"

#include "app/GuiScale.h"
#include "app/InputTranslation.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "features/chat/GUIChatPanel.h"
#include "features/chat/GUIChatUserBox.h"
#include "gui/buttons/GUIPushButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>
#include <initializer_list>

GUIRichChatEditPtr GUIRichChatEdit::create(const TextStyle& style, const cocos2d::CCSize& size)
{
    auto line = std::make_shared<GUIRichChatEdit>(style, size);
    line->buildChildren(FrameLayout::None, 3, style, 0, 0);
    line->singleLine_ = true;
    line->detachOnSubmit = false;
    // Every part of the line is placed by layoutContent.
    line->setLayout(FrameLayout::None, 0);
    line->flagHolder_ = GUIFrame::create();
    line->flagHolder_->init_construct();
    line->flagHolder_->setLayout(FrameLayout::Horizontal, 0);
    line->flagHolder_->setChildAlignment(3);
    line->flagHolder_->setAutoWidth(true);
    line->flagHolder_->setAutoHeight(true);
    line->flagHolder_->setIgnoredByLayout(true);
    line->addWidget(line->flagHolder_, 0, 0.0f);
    line->recipients_ = GUIListPanel::create(true);
    line->recipients_->setIgnoredByLayout(true);
    line->addWidget(line->recipients_, 0, 0.0f);
    line->placeTexts();
    Model::instance()->addListener(Evt::KeyDown, line.get());
    line->init_construct();
    line->layoutContent();
    return line;
}

GUIRichChatEdit::GUIRichChatEdit(const TextStyle& style, const cocos2d::CCSize& size) : GUIRichTextEdit(style, size) {}

GUIRichChatEdit::~GUIRichChatEdit() = default;

void GUIRichChatEdit::onTextChanged()
{
    if (focused_ && !password)
        Model::instance()->queueEvent(Evt::ChatInputChanged, EventParams());
}

void GUIRichChatEdit::deleteBackward()
{
    if (text_.empty() && !userBoxes_.empty()) {
        const std::shared_ptr<GUIChatUserBox> last = userBoxes_.back();
        userBoxes_.erase(std::remove(userBoxes_.begin(), userBoxes_.end(), last), userBoxes_.end());
        if (recipients_)
            recipients_->removeItem(last, true);
        recipientsWidth_ -= last->getWidth() + 2;
        layoutContent();
    }
    GUIRichTextEdit::deleteBackward();
}

void GUIRichChatEdit::addUserBox(const std::shared_ptr<GUIChatUserBox>& box, bool takeKeyboard)
{
    if (!box)
        return;
    userBoxes_.push_back(box);
    if (recipients_) {
        recipients_->addItem(box);
        recipientsWidth_ = recipients_->getContent() ? recipients_->getContent()->getWidth() : 0;
    }
    layoutContent();
    if (takeKeyboard && !focused_)
        attachWithIME();
}

void GUIRichChatEdit::clearUserBoxes()
{
    userBoxes_.clear();
    if (recipients_) {
        if (const auto& content = recipients_->getContent())
            content->removeAllWidgets(true);
        recipients_->moveContentForward(-recipients_->getScrollOffset());
        recipients_->updateScrollBar();
    }
    recipientsWidth_ = 0;
    layoutContent();
}

void GUIRichChatEdit::setLanguage(int32_t language)
{
    if (!flagHolder_)
        return;
    flagHolder_->removeAllWidgets(false);
    const std::string code = World::instance().getEnumName("langs", language);
    if (!code.empty())
        flagHolder_->addWidget(GUISprite::create("static/data/gui/flags/chat/flag_chat_" + code + ".png"), 0, 0.0f);
    layoutContent();
}

void GUIRichChatEdit::pasteFromClipboard()
{
    if (!focused_)
        attachWithIME();
    EventParams params;
    params["text"] = getClipboardText();
    Model::instance()->queueEvent(Evt::InsertText, params);
}

void GUIRichChatEdit::setButtonsFrame(const GUIFramePtr& frame)
{
    if (buttonsFrame_)
        removeWidget(buttonsFrame_);
    buttonsFrame_ = frame;
    if (buttonsFrame_) {
        buttonsFrame_->setIgnoredByLayout(true);
        addWidget(buttonsFrame_, 0, 0.0f);
    }
    layoutContent();
}

void GUIRichChatEdit::layoutContent()
{
    GUIRichTextEdit::layoutContent();
    if (!recipients_ || !flagHolder_ || !inner_ || layingOut_)
        return;
    layingOut_ = true;
    const float g = guiScale;
    const int32_t w = getWidth();
    const int32_t h = getHeight();
    if (recipients_->getHeight() != h)
        recipients_->setSize(recipients_->getWidth(), h);
    flagHolder_->setPosition(0, h / 2, WidgetAlign::Left | WidgetAlign::CenterY);
    const int32_t buttons = buttonsFrame_ ? buttonsFrame_->getWidth() : 0;
    const int32_t flag = flagHolder_->isVisible() ? flagHolder_->getWidth() : 0;
    const int32_t room = w - int32_t(80 * g + float(buttons)) - flag;
    const int32_t padLeft = recipients_->getPaddingLeft();
    const int32_t padRight = recipients_->getPaddingRight();
    if (recipientsWidth_ < room) {
        const GUIFramePtr& content = recipients_->getContent();
        const int32_t contentWidth = content ? content->getWidth() : 0;
        const int32_t contentHeight = content ? content->getHeight() : 0;
        recipients_->setSize(padLeft + padRight + contentWidth,
                             recipients_->getPaddingBottom() + recipients_->getPaddingTop() + contentHeight);
        recipients_->moveContentForward(0);
        recipients_->updateScrollBar();
        recipients_->setPosition(flag, h / 2, WidgetAlign::Left | WidgetAlign::CenterY);
        inner_->setSize(w - (flag + padLeft + recipientsWidth_ + padRight + buttons) - int32_t(20 * g), h);
        inner_->setPosition(int32_t(float(flag + padLeft + recipientsWidth_ + padRight) + 10 * g), 0,
                            WidgetAlign::Left | WidgetAlign::Bottom);
    } else {
        recipients_->setSize(room, recipients_->getHeight());
        recipients_->moveContentForward(0);
        recipients_->updateScrollBar();
        recipients_->setPosition(flag, h / 2, WidgetAlign::Left | WidgetAlign::CenterY);
        inner_->setSize(int32_t(60 * g), h);
        inner_->setPosition(int32_t(float(w) - 80 * g - float(buttons) + 10 * g), 0,
                            WidgetAlign::Left | WidgetAlign::Bottom);
    }
    if (buttonsFrame_)
        buttonsFrame_->setPosition(w, h / 2, WidgetAlign::Right | WidgetAlign::CenterY);
    placeTexts();
    layingOut_ = false;
}

void GUIRichChatEdit::addChatButtons(GUIChatPanel* panel)
{
    const float g = guiScale;
    auto row = GUIFrame::create();
    row->init_construct();
    row->setAutoWidth(true);
    row->setAutoHeight(true);
    row->setPadding(0, 0, 0, int32_t(6 * g));
    row->setLayout(FrameLayout::Horizontal, 0);
    row->setChildAlignment(3);
    const std::string dir = "static/data/gui/chat/buttons/";
    auto lock = GUIPushButton::create(dir + "lockButtonUnpressed.png", dir + "lockButtonPressed.png", true);
    lock->setActionTarget(panel, -157);
    auto smiles = GUIPushButton::create(dir + "smilesButtonUnpressed.png", dir + "smilesButtonPressed.png", true);
    smiles->setActionTarget(panel, -156);
    auto mine = GUIPushButton::create(dir + "onlyMyMessagesButtonUnpressed.png",
                                      dir + "onlyMyMessagesButtonPressed.png", true);
    mine->setActionTarget(panel, -155);
    auto clear = GUIPushButton::create(dir + "clearButtonUnpressed.png", dir + "clearButtonPressed.png", false);
    clear->setActionTarget(panel, -154);
    auto pasteButton = GUISpriteButton::create("static/data/gui/clans/copy_clipboard.png");
    pasteButton->init_construct();
    pasteButton->setTooltipText(localizeText("Вставить текст из буфера обмена"), true);
    const std::weak_ptr<GUIChatPanel> weak =
        panel ? std::static_pointer_cast<GUIChatPanel>(panel->selfPtr()) : std::shared_ptr<GUIChatPanel>();
    pasteButton->setClickCallback([weak] {
        if (const auto target = weak.lock())
            target->paste();
    });
    lockButton = lock;
    smilesButton = smiles;
    onlyMyMessagesButton = mine;
    for (const GUIWidgetPtr& button : std::initializer_list<GUIWidgetPtr>{pasteButton, lock, smiles, mine, clear})
        row->addWidget(button, 0, 0.0f);
    setButtonsFrame(row);
    if (flagHolder_)
        flagHolder_->setActionTarget(panel, -168);
    layoutContent();
}
