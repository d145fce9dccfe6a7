#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUIListPanel;

namespace Vesku {
namespace Login {
struct User;
}
namespace Shard {
struct Description;
}
} // namespace Vesku

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

class UserSelector;

// The characters of the account on one shard: collapsed, a wide header
// button with the shard's name, the number of characters and the shard's
// language flags; expanded, a title and one row per character. Selecting the
// block in its list expands it; deselecting collapses it and clears the
// character selection. The read-only form (the merge page) is expanded,
// without header, and its rows take no touches.
class ShardItemOrUserItemsFrame : public GUIFrame {
public:
    ShardItemOrUserItemsFrame(std::weak_ptr<GUIListPanel> listPanel, UserSelector* owner);
    ~ShardItemOrUserItemsFrame() override;

    void createShardFrame(int32_t width, const std::string& nick, const std::string& code,
                          const std::vector<Vesku::Login::User>& users, bool readOnly);
    void setSelected(bool selected) override;
    void showUsers(bool expanded);

    // The natural width of the count column, and the width every block of a
    // list is given so that their count lines start at one x.
    const std::function<int32_t()>& columnWidthGetter() const { return getColumnWidth_; }
    const std::function<void(int32_t)>& columnWidthSetter() const { return setColumnWidth_; }

    const GUIFramePtr& getHeader() const { return header_; }
    const GUIFramePtr& getExpandedPart() const { return expanded_; }

private:
    std::weak_ptr<GUIListPanel> listPanel_;
    UserSelector* owner_ = nullptr;
    GUIFramePtr header_;
    GUIFramePtr expanded_;
    std::function<int32_t()> getColumnWidth_;
    std::function<void(int32_t)> setColumnWidth_;
};

// The shard's language flags in a row (spacing 6 x guiScale): for "ru",
// "en", "de", "ko", "ja" in this order, the flag picture of each language
// whose bit (1, 2, 4, 8, 16) is set in the shard's "langs".
GUIFramePtr shardFlagsFrame(const Vesku::Shard::Description& shard);

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
