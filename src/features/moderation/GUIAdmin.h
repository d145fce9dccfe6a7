#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The moderator window "admin"; its pages are built when it opens.
class GUIAdmin : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAdmin> create();

    GUIAdmin();

    // Keeps the player's nick and the page, opens the window and shows them.
    void openWithUser(const std::string& nick, const std::string& page);
    const std::string& getNick() const { return nick_; }
    const std::string& getPage() const { return page_; }
    int32_t getRefreshCount() const { return refreshCount_; }

private:
    GUIWidgetPtr sheet_;
    bool built_ = false;
    GUIWidgetPtr target_;
    std::string nick_;
    std::string page_;
    int32_t refreshCount_ = 0;
};
