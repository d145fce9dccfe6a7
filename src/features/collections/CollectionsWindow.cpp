#include "features/collections/CollectionsWindow.h"

#include "app/Locale.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "screens/main/WindowShell.h"

namespace Modules {
namespace Collections {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("collections", 2, 0)
{
    setFlag(WidgetFlag::GroupMember, true);
    fitToScreen(2.0f);
    setHelpButtonVisible(true);
    setSuperTitle(localizeText("Коллекции"));
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    WindowShell::setOpenSound(*this, "collections");
}

void Window::showCollection(int32_t collectionId, int32_t page)
{
    (void)page;
    const auto& collections = World::instance().getCollections();
    if (collections.find(collectionId) == collections.end())
        return;
    shownCollection_ = collectionId;
    open();
}

} // namespace Collections
} // namespace Modules

void Modules::Collections::Window::clearFollowTarget()
{
    followedCollection_ = 0;
    refreshPending_ = true;
    if (isOpen())
        refreshPending_ = false;
}
