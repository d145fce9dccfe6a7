#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class ChatMessage;
class GUIFrameButton;
class GUIRichTextEdit;

// The window that shows one chat message ("chatMessageWindow"): the framed
// message above a yellow separator and a row of four action buttons.
class GUIChatMessageWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChatMessageWindow> create();

    GUIChatMessageWindow();

    const std::shared_ptr<GUIRichTextEdit>& getMessageView() const { return messageView_; }
    const std::shared_ptr<GUIFrameButton>& getCopyButton() const { return copyButton_; }
    const std::shared_ptr<GUIFrameButton>& getCopyToChatButton() const { return copyToChatButton_; }
    const std::shared_ptr<GUIFrameButton>& getMentorsButton() const { return mentorsButton_; }
    const std::shared_ptr<GUIFrameButton>& getComplainButton() const { return complainButton_; }
    // The message the window shows.
    const std::shared_ptr<ChatMessage>& getMessage() const { return chatMessage_; }
    void setMessage(const std::shared_ptr<ChatMessage>& message) { chatMessage_ = message; }

private:
    std::shared_ptr<ChatMessage> chatMessage_;
    std::shared_ptr<GUIRichTextEdit> messageView_;
    std::shared_ptr<GUIFrameButton> copyButton_;
    std::shared_ptr<GUIFrameButton> copyToChatButton_;
    std::shared_ptr<GUIFrameButton> mentorsButton_;
    std::shared_ptr<GUIFrameButton> complainButton_;
    GUIWidgetPtr message_;
};
