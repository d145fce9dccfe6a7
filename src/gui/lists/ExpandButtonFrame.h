#pragma once

#include "gui/buttons/ButtonMixins.h"
#include "gui/core/GUIFrame.h"

namespace Gui {
namespace Expand {
namespace Detail {
namespace Button {

// The one look of expandable-list buttons: a yellow gradient face, a light
// green face while pressed or selected; a vertical column of content; its
// own click runs the stored callback.
class Frame : public Gui::Button::ActionAdapter::Widget<
                  Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>> {
public:
    explicit Frame(int32_t width);
    ~Frame() override;
};

} // namespace Button
} // namespace Detail

// Holds an observer without owning it: calls reach it only while the widget
// (or object) that the observer is stays alive.
template <class Observer>
class WeakObserver {
public:
    WeakObserver() = default;
    WeakObserver(Observer* observer, std::weak_ptr<void> life) : observer_(observer), life_(std::move(life)) {}
    Observer* get() const { return observer_ && !life_.expired() ? observer_ : nullptr; }

private:
    Observer* observer_ = nullptr;
    std::weak_ptr<void> life_;
};

} // namespace Expand
} // namespace Gui
