#pragma once

#include "screens/login/PageBase.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Modules {
namespace Login {
namespace Page {
namespace Manage {

namespace Detail {

// A block of a select button and its frame. While one of the block's text
// fields has the keyboard, the other blocks of its group are hidden. The
// group is shared by its blocks and refers to them weakly: a block that held
// itself through its group would outlive its page.
class SelectableButtonAndFrameFrame : public GUIFrame {
public:
    using Group = std::shared_ptr<std::vector<std::weak_ptr<GUIFrame>>>;

    SelectableButtonAndFrameFrame(Group group, std::function<void()> onLayoutChanged, bool active);

    void setSelected(bool selected) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

private:
    Group group_;
    std::function<void()> onLayoutChanged_;
    bool active_ = false;
};

using WidgetList = std::shared_ptr<std::vector<std::shared_ptr<GUIWidget>>>;

// The page's bar: "Назад" and "Настройки игры".
GUIFramePtr createButtonsFrame(int32_t width, Login::Detail::FrameBase* frameBase);
// The change-password block and its select button.
std::pair<GUIFramePtr, GUIWidgetPtr> createChangePasswordSelectableFrame(int32_t width, int32_t spacing,
                                                                         const GUIFramePtr& selectButtonParent,
                                                                         WidgetList& frames,
                                                                         Login::Detail::FrameBase* frameBase,
                                                                         const std::function<void()>& relayout);
// A select button: shows its frame, hides the others of the list.
GUIWidgetPtr createSelectButton(const GUIFramePtr& parent, WidgetList& frames, const std::string& text,
                                const GUIWidgetPtr& frame, int32_t width, const std::function<void()>& onSelect);

} // namespace Detail

// Account management: the change-password form, the way back and the game
// settings. Rebuilt on every resize.
class Frame : public PageBase {
public:
    Frame(Login::Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    void setupWidgets();

    const GUIFramePtr& getContent() const { return content_; }

private:
    GUIFramePtr content_;
};

} // namespace Manage
} // namespace Page
} // namespace Login
} // namespace Modules
