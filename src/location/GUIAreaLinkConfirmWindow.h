#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The confirmation shown before following an area link "linkConfirmWindow":
// a borderless-centre window 100 design pixels above the screen centre.
class GUIAreaLinkConfirmWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaLinkConfirmWindow> create();

    GUIAreaLinkConfirmWindow();

    // Shows the NPC's question before the link is followed: the link's own
    // confirmation, or (link 0) the one an item action names with its text.
    // A confirmation or NPC the static data does not hold opens nothing.
    static void openWithData(GUIAreaLinkConfirmWindow* window, int32_t linkId, const std::string& actionText,
                             int32_t confirmationId);
    // Drops the content of the last question.
    void reset();

    const GUIFramePtr& getContentFrame() const { return content_; }
    const GUIWidgetPtr& getContinueButton() const { return continue_; }
    int32_t getLinkId() const { return linkId_; }
    const std::string& getActionText() const { return question_; }

private:
    GUIFramePtr content_;
    GUIWidgetPtr continue_;
    GUIWidgetPtr text_;
    GUIWidgetPtr buttons_;
    int32_t linkId_ = 0;
    std::string question_;
};
