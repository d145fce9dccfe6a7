#pragma once

#include "gui/windows/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

namespace Gui {
namespace Button {
class ClickableTilesetButton;
using ClickableTilesetButtonPtr = std::shared_ptr<ClickableTilesetButton>;
} // namespace Button
} // namespace Gui

namespace Gui {
namespace Message {

// A yes/no question: the caller's content above a green and a red button.
struct MessageDef {
    GUIWidgetPtr content;
    std::string title;
    std::string yesText;
    std::string noText;
    std::function<void()> onYes;
    std::function<void()> onNo;
};

// The game screen's question window ("msgWindow"), refilled for every use.
// It closes only through its two buttons.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();
    ~Window() override;

    void openWithData(const MessageDef& def);

    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const MessageDef& getDef() const { return def_; }

private:
    GUIFramePtr contentFrame_;
    MessageDef def_;
};

// An empty framed window with a padded content frame ("infoWindow").
class InfoWindow : public GUIWindow2 {
public:
    static std::shared_ptr<InfoWindow> create();

    InfoWindow();
    ~InfoWindow() override;

    const GUIFramePtr& getContentFrame() const { return contentFrame_; }

private:
    GUIFramePtr contentFrame_;
};

// The dialogs' text buttons: a green one (normal font, "title" colour) and
// a red one (small gradient font), markup captions over their tilesets; the
// pressed tileset shows while pressed. The click runs on the next frame.
Gui::Button::ClickableTilesetButtonPtr createDialogButton(bool green, const std::string& text,
                                                          std::function<void()> onClick);
// Gives both buttons the width of the wider, at least minWidth, and puts
// them in a centred row.
GUIFramePtr makeButtonRow(const GUIFramePtr& first, const GUIFramePtr& second, int32_t minWidth);

} // namespace Message
} // namespace Gui
