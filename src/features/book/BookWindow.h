#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Gui {
namespace Book {

// The spell book "book", a group window with the "Подробнее" title button.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

    int32_t getDetailsButtonIndex() const { return detailsButtonIndex_; }

private:
    GUIWidgetPtr spells_;
    GUIWidgetPtr details_;
    int32_t school_ = 0;
    int32_t detailsButtonIndex_ = -1;
};

} // namespace Book
} // namespace Gui
