#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

// The box of one private-message recipient in the chat input line.
class GUIChatUserBox : public GUIFrame {
public:
    static std::shared_ptr<GUIChatUserBox> create(const std::string& nick, int32_t width, int32_t height);

    GUIChatUserBox(const std::string& nick, int32_t width, int32_t height);
    ~GUIChatUserBox() override;

    const std::string& getNick() const { return nick_; }
    // The box addresses its player privately.
    bool privateMode = false;
    // The input line the box belongs to.
    std::weak_ptr<GUIWidget> owner;

private:
    std::string nick_;
};
