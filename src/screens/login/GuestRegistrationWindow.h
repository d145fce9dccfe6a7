#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

namespace Modules {
namespace Login {
namespace Alert {

// The game-screen window "guestRegistrationWindow": the guest's trial is
// over. It shows the faction's character, the message and one button that
// takes the player back to the login screen's guest registration. Its content
// is built on every opening and dropped on closing.
class GuestRegistrationWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GuestRegistrationWindow> create();

    GuestRegistrationWindow();
    ~GuestRegistrationWindow() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onOpen() override;
    void onClose() override;

    // The picture of the player's kind: the kind's NPC's picture; unchanged
    // when the kind or its NPC is missing. Shown at the next opening.
    void updatePicture();
    void setupWidgets();

    const std::string& getPicturePath() const { return picturePath_; }
    const GUIFramePtr& getTextFrame() const { return textFrame_; }
    const GUIFramePtr& getRibbonFrame() const { return ribbonFrame_; }
    const GUIFramePtr& getPictureFrame() const { return pictureFrame_; }

private:
    GUIFramePtr textFrame_;
    GUIFramePtr ribbonFrame_;
    GUIFramePtr pictureFrame_;
    std::string picturePath_;
};

} // namespace Alert
} // namespace Login
} // namespace Modules
