#include "features/notifications/FinishRecipeFrame.h"
#include "features/notifications/TileParts.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/TextStyle.h"

namespace Modules {
namespace Notifications {
namespace FinishRecipe {

ItemFrame::ItemFrame(const std::string& picture) : Gui::Notification::Item::Frame(picture, [] {}, std::nullopt, true)
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::fill(int32_t itemTplId, int32_t count)
{
    const GUIFramePtr& content = prepareTileRow(*this, 0);
    auto view = GUICustomRichTextView::create(0, 0);
    view->setAutoWidth(true);
    TextStyle style;
    style.font = "static/data/font/large.fnt";
    style.bold = true;
    style.resolveFont();
    style.color = getNamedColor("standart");
    view->pushStyle(style);
    view->setText(localizeText("Получено") + ": {item " + std::to_string(itemTplId) + "} (" + std::to_string(count) +
                      ")",
                  0, false);
    content->addWidget(view, 0, 0.0f);
}

} // namespace FinishRecipe
} // namespace Notifications
} // namespace Modules

void showFinishRecipeNotification(const std::shared_ptr<Gui::Notification::ItemsFrame>& column, int32_t recipeId)
{
    if (!column)
        return;
    World& world = World::instance();
    const auto& recipes = world.getRecipes();
    const auto recipe = recipes.find(recipeId);
    if (recipe == recipes.end())
        return;
    const auto& templates = world.getItemTpls();
    const auto tpl = templates.find(recipe->second.itemTplId());
    if (tpl == templates.end())
        return;
    auto tile = std::make_shared<Modules::Notifications::FinishRecipe::ItemFrame>(tpl->second.picture());
    tile->init_construct();
    tile->fill(recipe->second.itemTplId(), recipe->second.itemCnt());
    column->addItem(tile);
}
