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
    // Opens the window for the rank (or reputation rank id) just reached.
    void showRank(int32_t rank);
    int32_t getRank() const { return rank_; }

private:
    std::string picture_;
    int32_t rank_ = 0;
    GUIWidgetPtr content_;
};

} // namespace Upgrade
} // namespace Modules
