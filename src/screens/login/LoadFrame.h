#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

namespace Modules {
namespace Login {

// The full-screen frame of the loading states: it draws nothing and a click
// on it skips the video that is playing (the start-up one before login, the
// intro one after entering the game).
class LoadFrame : public GUIFrame {
public:
    static std::shared_ptr<LoadFrame> create(bool beforeLogin);

    explicit LoadFrame(bool beforeLogin);

    bool isBeforeLogin() const { return beforeLogin_; }
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

private:
    void skip();

    bool beforeLogin_;
};

} // namespace Login
} // namespace Modules
