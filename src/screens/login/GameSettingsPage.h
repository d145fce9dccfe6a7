#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace GameSettings {

// The HTTP choice of the next game connection: a check box that writes the
// setting on every click.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    void setupWidgets();

    const GUIWidgetPtr& getCheckbox() const { return checkbox_; }

private:
    GUIFramePtr stretch_;
    GUIWidgetPtr checkbox_;
};

} // namespace GameSettings
} // namespace Page
} // namespace Login
} // namespace Modules
