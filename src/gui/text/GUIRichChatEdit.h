#pragma once

#include "gui/text/GUIRichTextEdit.h"

#include <array>
#include <memory>
#include <vector>

class GUIChatPanel;
class GUIChatUserBox;
class GUIListPanel;
class GUIRichChatEdit;
using GUIRichChatEditPtr = std::shared_ptr<GUIRichChatEdit>;

// The chat panel's input line: a single-line field showing, left of the
// typed text, the flag of the chat language and the boxes of the private
// recipients, and right of it the chat buttons. Every change of the text
// while it is typed in queues Evt::ChatInputChanged (306); Backspace on an
// empty line takes the last recipient away.
class GUIRichChatEdit : public GUIRichTextEdit {
public:
    // The line with its flag holder at the left end and the recipients'
    // horizontal list; a sent message keeps the keyboard in the line.
    static GUIRichChatEditPtr create(const TextStyle& style, const cocos2d::CCSize& size);

    GUIRichChatEdit(const TextStyle& style, const cocos2d::CCSize& size);
    ~GUIRichChatEdit() override;

    void onTextChanged() override;
    void layoutContent() override;
    void deleteBackward() override;

    void addUserBox(const std::shared_ptr<GUIChatUserBox>& box, bool takeKeyboard);
    void clearUserBoxes();
    // The flag of the "langs" constant of that value; none for an unknown one.
    void setLanguage(int32_t language);
    // The paste button's action: the line takes the keyboard and inserts the
    // clipboard's text.
    void pasteFromClipboard();

    // The chat buttons' frame, placed at the line's right end; the chat panel
    // fills it.
    void setButtonsFrame(const GUIFramePtr& frame);
    // Builds the button row of the chat panel's line: paste, lock, smiles,
    // only-my-messages and clear; the language flag reports to the panel.
    void addChatButtons(GUIChatPanel* panel);

    const std::vector<std::shared_ptr<GUIChatUserBox>>& getUserBoxes() const { return userBoxes_; }
    const GUIFramePtr& getFlagHolder() const { return flagHolder_; }
    const std::shared_ptr<GUIListPanel>& getRecipients() const { return recipients_; }
    const GUIFramePtr& getButtonsFrame() const { return buttonsFrame_; }
    int32_t getRecipientsWidth() const { return recipientsWidth_; }

    // Two flags the chat panel keeps on its line; the line does not read them.
    std::array<bool, 2> panelFlags{{false, false}};
    GUIWidgetPtr lockButton;
    GUIWidgetPtr onlyMyMessagesButton;
    GUIWidgetPtr smilesButton;

private:
    std::vector<std::shared_ptr<GUIChatUserBox>> userBoxes_;
    GUIFramePtr buttonsFrame_;
    GUIFramePtr flagHolder_;
    std::shared_ptr<GUIListPanel> recipients_;
    int32_t recipientsWidth_ = 0;
};
