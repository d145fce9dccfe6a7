#pragma once

#include "gui/buttons/ButtonMixins.h"

#include <memory>
#include <string>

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

// What a character row reports its click to: the character list page.
class UserSelector {
public:
    virtual ~UserSelector() = default;
    // The row becomes the selected character; an empty row clears it.
    virtual void selectUser(const std::shared_ptr<ItemFrame>& row) = 0;
};

using ItemFrameBase = Gui::Button::ActionAdapter::Widget<
    Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;

// One character of the account: clan icon, name, rank icons and level on a
// panel that turns green while pressed or selected. A click selects the
// character on the owner page; without an owner (the merge page) it does
// nothing.
class ItemFrame : public ItemFrameBase {
public:
    ItemFrame(UserSelector* owner, const Vesku::Login::User& user, int32_t&& width);
    ~ItemFrame() override;

    int32_t getUid() const { return uid_; }
    const std::string& getShardCode() const { return shardCode_; }

private:
    UserSelector* owner_ = nullptr;
    int32_t uid_ = 0;
    std::string shardCode_;
};

// Adds a lazily loaded icon (scaled 3 x guiScale) to the parent; an empty
// path adds nothing.
void addLazyIcon(GUIFrame& parent, const std::string& path);

// The text colour of a character's kind: kind 1 (164, 0, 1), kind 2
// (56, 93, 131); any other kind the named colour "standart".
cocos2d::ccColor3B userKindColor(int32_t kind);

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
