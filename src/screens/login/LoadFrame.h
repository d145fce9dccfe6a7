#pragma once

#include "gui/buttons/ButtonMixins.h"
#include "screens/login/PageBase.h"

#include <memory>

namespace Modules {
namespace Login {

// The full-screen frame of the loading states: a login page without a
// controller or title that draws nothing and is its own click target. Its
// click action skips the video that is playing: the start-up one before
// login; the intro one after entering the game has no phase of its own in
// this client's phase machine, so there the click finds nothing to skip.
class LoadFrame : public Gui::Button::ActionAdapter::Widget<Page::PageBase> {
public:
    static std::shared_ptr<LoadFrame> create(bool beforeLogin);

    explicit LoadFrame(bool beforeLogin);
    ~LoadFrame() override;

    bool isBeforeLogin() const { return beforeLogin_; }

private:
    static void skipStartupVideo();

    bool beforeLogin_;
};

} // namespace Login
} // namespace Modules
