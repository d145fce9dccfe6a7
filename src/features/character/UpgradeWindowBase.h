#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

namespace Modules {
namespace Upgrade {

// The base of the rank windows ("upgradeWindow"): a plain window showing the
// picture of the client's language that announces the new rank.
class WindowBase : public GUIWindow2 {
public:
    explicit WindowBase(const std::string& picture);
    ~WindowBase() override;

    const std::string& getPicture() const { return picture_; }

private:
    std::string picture_;
    GUIWidgetPtr content_;
};

} // namespace Upgrade
} // namespace Modules
