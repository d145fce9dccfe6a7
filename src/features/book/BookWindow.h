#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Gui {
namespace Book {

// The game-screen window "book".
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Book
} // namespace Gui
