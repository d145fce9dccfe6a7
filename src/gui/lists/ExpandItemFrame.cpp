#include "gui/lists/ExpandItemFrame.h"

namespace Gui {
namespace Expand {
namespace Item {

Frame::Frame(WeakObserver<Observer> observer, const GUIWidgetPtr& content, int32_t width)
    : Detail::Button::Frame(width)
    , observer_(std::move(observer))
    , content_(content)
{
    if (content_) {
        content_->setSize(getInnerWidth(), getInnerHeight());
        addWidget(content_, 0, 0.0f);
    }
    setCallback([this] {
        if (Observer* o = observer_.get())
            o->onItemSelected(std::static_pointer_cast<Frame>(selfPtr()));
    });
}

Frame::~Frame() = default;

} // namespace Item
} // namespace Expand
} // namespace Gui
