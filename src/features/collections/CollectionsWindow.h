#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Collections {

// The game-screen window "collections".
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Collections
} // namespace Modules
