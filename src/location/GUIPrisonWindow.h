#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUILabel;
class GUIListPanel;

// The prison window "prisonWindow": the sentence text, the forum button and the
// list of punishments, centred on the screen.
class GUIPrisonWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPrisonWindow> create();

    GUIPrisonWindow();

    const std::shared_ptr<GUILabel>& getTextLabel() const { return text_; }
    const std::shared_ptr<GUIListPanel>& getPunishmentList() const { return punishments_; }
    // Rebuilds the text and the rows from the player's punishments; closes
    // without any, opens by itself while the player is in prison.
    static void refresh(GUIPrisonWindow* window);

private:
    std::shared_ptr<GUILabel> text_;
    GUIWidgetPtr forumButton_;
    std::shared_ptr<GUIListPanel> punishments_;
};
