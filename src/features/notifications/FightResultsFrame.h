#pragma once

#include "data/FightResultVO.h"
#include "gui/windows/NotificationItems.h"

#include <memory>

namespace Modules {
namespace Notifications {
namespace FightResults {

// A fight of the player ended: won or lost, its title and "Подробнее", which
// (like a click on the text) shows the result in the fight results panel.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(bool won);
    ~ItemFrame() override;

    void fill(const FightResultVO& result);
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    const FightResultVO& getResult() const { return result_; }
    const GUIWidgetPtr& getDetailsButton() const { return detailsButton_; }
    const GUIWidgetPtr& getCarcassWarning() const { return carcassWarning_; }
    void showDetails();

private:
    FightResultVO result_;
    GUIWidgetPtr detailsButton_;
    GUIWidgetPtr carcassWarning_;
};

} // namespace FightResults
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::FightResults::ItemFrame> makeFightResultsNotification(
    const FightResultVO& result);
