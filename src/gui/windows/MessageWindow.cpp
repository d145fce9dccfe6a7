#include "gui/windows/MessageWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/core/GuiHost.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"

#include <algorithm>

namespace {

int32_t messageScaled(float design)
{
    return int32_t(design * getGuiScale());
}

} // namespace

namespace Gui {
namespace Message {

Gui::Button::ClickableTilesetButtonPtr createDialogButton(bool green, const std::string& text,
                                                          std::function<void()> onClick)
{
    // The click runs on the next frame, outside the button's own click: a
    // callback may open the dialog again, which rebuilds its buttons.
    std::function<void()> queued;
    if (onClick)
        queued = [onClick] { queueOwnClick(nullptr, nullptr, Evt::WidgetClick, onClick); };
    auto button = green ? makeGreenButton(text) : makeRedButton(text);
    button->setCallback(std::move(queued));
    return button;
}

GUIFramePtr makeButtonRow(const GUIFramePtr& first, const GUIFramePtr& second, int32_t minWidth)
{
    const int32_t width = std::max({minWidth, first->getWidth(), second->getWidth()});
    for (const auto& b : {first, second}) {
        b->setAutoWidth(false);
        b->setSize(width, b->getHeight());
    }
    auto row = GUIFrame::create();
    row->init_construct();
    row->setLayout(FrameLayout::Horizontal, messageScaled(10));
    row->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    row->setAutoHeight(true);
    row->setAutoWidth(true);
    row->addWidget(first, 0, 0.0f);
    row->addWidget(second, 0, 0.0f);
    return row;
}

std::shared_ptr<Window> Window::create()
{
    auto window = std::make_shared<Window>();
    window->init_construct();
    return window;
}

Window::Window() : GUIWindow2("msgWindow", 1, 0)
{
    def_.title = "Информация";
    def_.yesText = "Да";
    def_.noText = "Нет";
    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentFrame_->setAutoHeight(true);
    contentFrame_->setAutoWidth(true);
    contentFrame_->setLayout(FrameLayout::Vertical, messageScaled(20));
    contentFrame_->setChildAlignment(WidgetAlign::Top | WidgetAlign::CenterX);
    contentFrame_->setPadding(messageScaled(20), messageScaled(20), messageScaled(20), messageScaled(10));
    addWidget(contentFrame_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, messageScaled(20));
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    setAutoHeight(true);
    setAutoWidth(true);
    setCloseButtonVisible(false);
    setHelpButtonVisible(false);
    setSeparateLayer(true);
}

Window::~Window() = default;

void Window::openWithData(const MessageDef& def)
{
    contentFrame_->removeAllWidgets(false);
    def_ = def;
    setTitle(def_.title, 1);
    std::weak_ptr<GUIWidget> weak = selfPtr();
    auto closeAfter = [weak](const std::function<void()>& action) {
        return [weak, action] {
            if (action)
                action();
            if (auto self = weak.lock())
                self->close();
        };
    };
    auto yes = createDialogButton(true, def_.yesText, closeAfter(def_.onYes));
    auto no = createDialogButton(false, def_.noText, closeAfter(def_.onNo));
    contentFrame_->addWidget(makeButtonRow(yes, no, messageScaled(200)), 0, 0.0f);
    if (def_.content)
        contentFrame_->addWidget(def_.content, 0, 0.0f);
    open();
    if (auto gui = guiMainWindow())
        setPosition(gui->getWidth() / 2, gui->getHeight(), WidgetAlign::CenterX | WidgetAlign::Top);
}

std::shared_ptr<InfoWindow> InfoWindow::create()
{
    auto window = std::make_shared<InfoWindow>();
    window->init_construct();
    centerOnScreen(window);
    return window;
}

InfoWindow::InfoWindow() : GUIWindow2("infoWindow", 1, 0)
{
    setFlag(WidgetFlag::GroupMember, true);
    setHelpButtonVisible(false);
    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentFrame_->setLayout(FrameLayout::Vertical, 0);
    contentFrame_->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    contentFrame_->setAutoHeight(true);
    contentFrame_->setAutoWidth(true);
    const int32_t pad = messageScaled(40);
    contentFrame_->setPadding(pad, pad, pad, pad);
    addWidget(contentFrame_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    setAutoHeight(true);
    setAutoWidth(true);
}

InfoWindow::~InfoWindow() = default;

} // namespace Message
} // namespace Gui
