#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Statue {

// The statue window "statueWindow", filled by its statue objects.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

    // Builds the statue page.
    void setupWidgets();

private:
    GUIFramePtr content_;
    GUIWidgetPtr picture_;
    GUIWidgetPtr title_;
    GUIWidgetPtr text_;
    GUIWidgetPtr owner_;
    GUIWidgetPtr closeButton_;
};

} // namespace Statue
} // namespace Modules
