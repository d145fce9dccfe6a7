#pragma once

#include "gui/lists/ExpandButtonFrame.h"

namespace Gui {
namespace Expand {
namespace Item {

class Frame;

class Observer {
public:
    virtual ~Observer() = default;
    virtual void onItemSelected(const std::shared_ptr<Frame>& item) = 0;
};

// One item of a group: a button holding the owner's content; a click reports
// the item to its group.
class Frame : public Detail::Button::Frame {
public:
    Frame(WeakObserver<Observer> observer, const GUIWidgetPtr& content, int32_t width);
    ~Frame() override;

    const GUIWidgetPtr& getContent() const { return content_; }

private:
    WeakObserver<Observer> observer_;
    GUIWidgetPtr content_;
};

} // namespace Item
} // namespace Expand
} // namespace Gui
