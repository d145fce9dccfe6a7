#pragma once

#include "gui/buttons/ButtonMixins.h"
#include "screens/login/PageBase.h"

#include <memory>
#include <string>

class GUIListPanel;

namespace Modules {
namespace Login {
namespace Page {
namespace Shards {

// One shard of the list: nick, title, language flags and description on a
// panel that turns green while pressed or selected.
class ItemFrame : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    explicit ItemFrame(const std::string& code);

    void setSelected(bool selected) override;
    void setPressed(bool pressed) override;
    void updateLook();

    const std::string& getCode() const { return code_; }

private:
    std::string code_;
};

// The server on which a new character is made: every shard of the list, the
// chosen one first and selected; "Далее" stores the selected shard and goes
// on with the character.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    // Rebuilds the list before it is shown.
    void updateWidgets();
    void select(const std::shared_ptr<ItemFrame>& row);
    void proceed();

    const std::shared_ptr<GUIListPanel>& getList() const { return list_; }
    std::shared_ptr<ItemFrame> getSelected() const { return selected_.lock(); }

private:
    std::shared_ptr<GUIListPanel> list_;
    std::weak_ptr<ItemFrame> selected_;
};

} // namespace Shards
} // namespace Page
} // namespace Login
} // namespace Modules
