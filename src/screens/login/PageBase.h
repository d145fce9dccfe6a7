#pragma once

#include "gui/core/GUIFrame.h"

#include <string>

namespace Modules {
namespace Login {
namespace Detail {
class FrameBase;
}
namespace Page {

// The base frame of every login page: the controller's interface (null for
// a page without a controller) and the title the controller shows while
// the page is on top. Vertical layout, children at the top left, the page
// area's size.
class PageBase : public GUIFrame {
public:
    PageBase(Detail::FrameBase* frameBase, const std::string& title);
    ~PageBase() override;

    // Takes the controller's page area size again; pages add their own
    // refitting.
    virtual void fitToPageArea();

    Detail::FrameBase* frameBase = nullptr;
    std::string title;
};

} // namespace Page
} // namespace Login
} // namespace Modules
