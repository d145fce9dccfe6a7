#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>

class GUIChatChannelTab;
class GUILabel;

// The settings popup of one chat tab (popup type 10): the tab's title and,
// unless withoutDelete is set, the delete button "Удалить" that runs
// onDelete with the tab.
class GUITabSettingsPanel : public GUIFrame {
public:
    GUITabSettingsPanel(const std::shared_ptr<GUIChatChannelTab>& tab, bool withoutDelete);
    ~GUITabSettingsPanel() override;
    void init_construct() override;

    std::shared_ptr<GUIChatChannelTab> getTab() const { return tab_.lock(); }
    bool isWithoutDelete() const { return withoutDelete_; }
    // Null when withoutDelete.
    const GUIWidgetPtr& getDeleteButton() const { return deleteButton_; }
    const std::shared_ptr<GUILabel>& getTitleLabel() const { return titleLabel_; }

    // What the delete button does; the chat panel installs its tab removal.
    static std::function<void(const std::shared_ptr<GUIChatChannelTab>&)> onDelete;

private:
    std::weak_ptr<GUIChatChannelTab> tab_;
    bool withoutDelete_ = false;
    std::shared_ptr<GUILabel> titleLabel_;
    GUIWidgetPtr deleteButton_;
};
