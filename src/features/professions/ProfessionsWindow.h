#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <optional>

#include <memory>

namespace Gui {
namespace Professions {

// The professions window "professions", a group window with the "К коллекции"
// and "Подробнее" title buttons.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

    int32_t getCollectionButtonIndex() const { return collectionButtonIndex_; }
    int32_t getDetailsButtonIndex() const { return detailsButtonIndex_; }

    // Opens the window on the craft page of the profession with the recipe
    // (its group and id) preselected for the page to show.
    void showRecipe(int32_t profId, int32_t recipeGroupId, int32_t recipeId);
    int32_t getSelectedProfession() const { return selectedProfession_; }
    int32_t getPreselectedGroup() const { return preselectedGroup_; }
    int32_t getPreselectedRecipe() const { return preselectedRecipe_; }

    // A followed task goal's target (an item to craft, a farm profession).
    void setFollowTarget(const TargetObjectVO& target) { followTarget_ = target; }
    void clearFollowTarget() { followTarget_.reset(); }
    const std::optional<TargetObjectVO>& getFollowTarget() const { return followTarget_; }

private:
    int32_t collectionButtonIndex_ = -1;
    int32_t detailsButtonIndex_ = -1;
    GUIWidgetPtr sheet_;
    bool refreshing_ = true;
    bool onOpenPending_ = false;
    bool refreshPending_ = false;
    std::optional<TargetObjectVO> followTarget_;
    int32_t selectedProfession_ = 0;
    int32_t preselectedGroup_ = 0;
    int32_t preselectedRecipe_ = 0;
};

} // namespace Professions
} // namespace Gui
