#include "features/professions/ProfessionsWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

namespace Gui {
namespace Professions {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("professions", 2, 0)
{
    collectionButtonIndex_ = addTitleButton(localizeText("К коллекции"), [] {});
    detailsButtonIndex_ = addTitleButton(localizeText("Подробнее"), [] {});
    setFlag(WidgetFlag::GroupMember, true);
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Профессии"));
    setHelpButtonVisible(true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    WindowShell::setOpenSound(*this, "professions");
}

void Window::showRecipe(int32_t profId, int32_t recipeGroupId, int32_t recipeId)
{
    selectedProfession_ = profId;
    preselectedGroup_ = recipeGroupId;
    preselectedRecipe_ = recipeId;
    open();
}

} // namespace Professions
} // namespace Gui
