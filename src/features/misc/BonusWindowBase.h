#pragma once

#include "gui/windows/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

namespace Modules {
namespace Bonus {

// The base of the bonus windows: a fresh content frame is made each time the
// window builds its content and handed to the content callback; the title
// picture is a path inside the locale folder.
class WindowBase : public GUIWindow2 {
public:
    using ContentCallback = std::function<void(const GUIFramePtr&)>;

    WindowBase(ContentCallback callback, const std::string& name, int32_t style, int32_t titleZOrder);

    const std::string& getTitlePicture() const { return titlePicture_; }

protected:
    ContentCallback contentCallback_;
    GUIWidgetPtr content_;
    std::string titlePicture_ = "gui/offerText.png";
};

} // namespace Bonus
} // namespace Modules
