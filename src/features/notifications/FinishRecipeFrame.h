#pragma once

#include "gui/windows/NotificationItems.h"

#include <memory>
#include <string>

namespace Modules {
namespace Notifications {
namespace FinishRecipe {

// "Получено: {item T} (N)" after a recipe produced its item; it stays until
// its close button is pressed.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(const std::string& picture);
    ~ItemFrame() override;

    void fill(int32_t itemTplId, int32_t count);
};

} // namespace FinishRecipe
} // namespace Notifications
} // namespace Modules

// Adds the tile of the recipe to the column; nothing without the column, the
// recipe or its produced template in the static data.
void showFinishRecipeNotification(const std::shared_ptr<Gui::Notification::ItemsFrame>& column, int32_t recipeId);
