#include "features/book/BookWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

namespace Gui {
namespace Book {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("book", 2, 0)
{
    setSuperTitle(localizeText("Книга заклинаний"));
    fitToScreen(2.0f);
    setHelpButtonVisible(true);
    setFlag(WidgetFlag::GroupMember, true);
    WindowShell::setOpenSound(*this, "book");
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    if (extraTitleFrame_) {
        extraTitleFrame_->removeAllWidgets(false);
        extraTitleFrame_->setVisible(false);
    }
    detailsButtonIndex_ = addTitleButton(localizeText("Подробнее"), [] {});
}

} // namespace Book
} // namespace Gui
