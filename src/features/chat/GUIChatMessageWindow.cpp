#include "features/chat/GUIChatMessageWindow.h"

#include "app/Locale.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIChatMessageWindow> GUIChatMessageWindow::create()
{
    auto widget = std::make_shared<GUIChatMessageWindow>();
    widget->init_construct();
    return widget;
}

GUIChatMessageWindow::GUIChatMessageWindow() : GUIWindow2("chatMessageWindow", 1, 0)
{
    using WindowShell::plusScaled;
    using WindowShell::scaled;
    setSize(scaled(1400), scaled(600));
    setLayout(FrameLayout::Vertical, scaled(4));
    setPadding(plusScaled(getPaddingLeft(), 4), plusScaled(getPaddingBottom(), 4), plusScaled(getPaddingRight(), 4),
               plusScaled(getPaddingTop(), 4));

    auto buttonRow = GUIFrame::createWithSize(getInnerWidth(), scaled(92));
    buttonRow->setLayout(FrameLayout::Horizontal, scaled(8));
    const int32_t pad = scaled(16);
    buttonRow->setPadding(pad, pad, pad, pad);
    auto addButton = [&](std::shared_ptr<GUIFrameButton>& member, const char* caption, const char* style) {
        member = createTextButton(localizeText(caption), style);
        member->setActionTarget(this, 0);
        buttonRow->addWidget(member, 0, 0.0f);
    };
    addButton(copyButton_, "Копировать в буффер", "Yellow");
    addButton(copyToChatButton_, "Копировать в чат", "Yellow");
    addButton(mentorsButton_, "Хранителям мудрости", "Green");
    mentorsButton_->setVisible(false);
    addButton(complainButton_, "Пожаловаться", "Red");
    buttonRow->setAutoHeight(true);
    addWidget(buttonRow, 0, 0.0f);

    addWidget(GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false), 0, 0.0f);

    auto textFrame = GUIFrame::createWithSize(getInnerWidth(), getInnerHeight() - (getSpacing() + buttonRow->getHeight()));
    textFrame->setPadding(scaled(16), scaled(4), scaled(16), scaled(16));
    textFrame->setLayout(FrameLayout::Vertical, 0);
    textFrame->setChildAlignment(0x14);
    messageView_ = GUIRichTextEdit::createWithRichText("static/data/font/normal.fnt", textFrame->getInnerWidth(),
                                                       textFrame->getInnerHeight());
    messageView_->setFrame();
    textFrame->addWidget(messageView_, 0, 0.0f);
    addWidget(textFrame, 0, 0.0f);
}
