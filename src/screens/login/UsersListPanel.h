#pragma once

#include "gui/core/GUIFrame.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUIListPanel;

namespace Vesku {
namespace Login {
struct User;
}
} // namespace Vesku

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

class ItemFrame;
class UserSelector;

// The scrolling list of an account's characters, one block per shard in the
// order of (shard nick, shard code), byte by byte. Characters on shards the
// shard list lacks are left out.
class ListPanel : public GUIFrame {
public:
    ListPanel(UserSelector* owner, int32_t width, int32_t height);
    ~ListPanel() override;

    // Rebuilds the list; read-only blocks are expanded and not clickable.
    void setUsers(const std::map<int64_t, Vesku::Login::User>& users, bool readOnly);

    bool hasContent() const { return hasContent_; }
    const std::shared_ptr<GUIListPanel>& getListPanel() const { return listPanel_; }
    std::shared_ptr<ItemFrame> getSelectedRow() const { return selectedRow_.lock(); }
    void setSelectedRow(const std::shared_ptr<ItemFrame>& row) { selectedRow_ = row; }

private:
    UserSelector* owner_ = nullptr;
    bool hasContent_ = false;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::weak_ptr<ItemFrame> selectedRow_;
    std::map<std::pair<std::string, std::string>, std::vector<Vesku::Login::User>> groups_;
};

// The markup of a text in a colour: "<font color=" + colour + ">" + the text
// with its markup characters escaped + "</font>", so that a server-given
// name shows as it is and cannot add markup of its own.
std::string fontColorMarkup(const std::string& colour, const std::string& text);

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
