#pragma once

#include "gui/core/GUIFrame.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class GUIChatUser;
class GUIListPanel;

// What the effects panel hears from the effects list it shows.
class GUIEffectsListListener {
public:
    virtual ~GUIEffectsListListener() = default;
    virtual void onEffectsListChanged() = 0;
    virtual void onEffectAdded(int32_t effectId) = 0;
    virtual void onEffectRemoved(int32_t effectId) = 0;
};

// The panel of the effects active on a character: the header "На персонажа"
// with the player line, "действуют следующие эффекты:", a separator and the
// list, sized to the free space of the location screen.
class GUIBuffsList : public GUIFrame, public GUIEffectsListListener {
public:
    static std::shared_ptr<GUIBuffsList> create();

    GUIBuffsList();
    ~GUIBuffsList() override;

    void onEffectsListChanged() override {}
    void onEffectAdded(int32_t effectId) override { (void)effectId; }
    void onEffectRemoved(int32_t effectId) override { (void)effectId; }

    const std::shared_ptr<GUIListPanel>& getList() const { return list_; }
    const GUIFramePtr& getHeader() const { return header_; }
    const GUIFramePtr& getPlayerRow() const { return playerRow_; }
    const std::shared_ptr<GUIChatUser>& getPlayerLine() const { return playerLine_; }

private:
    bool shown_ = false;
    std::shared_ptr<GUIChatUser> playerLine_;
    std::shared_ptr<GUIListPanel> list_;
    GUIFramePtr header_;
    std::unordered_map<int32_t, GUIWidgetPtr> rowsById_;
    std::map<int32_t, int32_t> order_;
    GUIFramePtr playerRow_;
};
