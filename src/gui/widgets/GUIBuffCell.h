#pragma once

#include "features/hud/GUICell.h"
#include "gui/widgets/GUIBuffData.h"

class GUIBuffCell;
class GUILabel;
class GUISprite;
using GUIBuffCellPtr = std::shared_ptr<GUIBuffCell>;

// One buff as an item cell: the template's icon, a countdown of the time
// left or the rounds left (with a frame picture), and the stack count of
// buffs merged into it.
class GUIBuffCell : public GUICell {
public:
    // The caller runs init_construct.
    static GUIBuffCellPtr create(const GUIBuffData& data, float width, float height, const std::string& frameImage);

    GUIBuffCell();
    ~GUIBuffCell() override;

    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // Takes another buff of the same template into this cell.
    void merge(const GUIBuffData& other);
    void updateTimer();
    // Shows the rounds left before the buff drops, by its fighter's current
    // round, while a fight is running.
    void refreshRounds();
    // What a click hands to the item information popup.
    EventParams itemInfoParams() const;

    const GUIBuffData& getData() const { return data_; }
    // The buffs merged into the cell and the label showing it from 2 on.
    int32_t getStackCount() const { return stackCount_; }
    int32_t getShownSeconds() const { return shownSeconds_; }
    const std::shared_ptr<GUILabel>& getTimerLabel() const { return timerLabel_; }
    const std::shared_ptr<GUILabel>& getRoundsLabel() const { return roundsLabel_; }
    const std::shared_ptr<GUILabel>& getStackLabel() const { return stackLabel_; }
    const std::shared_ptr<GUISprite>& getFrameSprite() const { return frameSprite_; }

private:
    GUIBuffData data_;
    std::shared_ptr<GUILabel> timerLabel_;
    std::shared_ptr<GUILabel> roundsLabel_;
    std::shared_ptr<GUILabel> stackLabel_;
    std::shared_ptr<GUISprite> frameSprite_;
    int32_t shownSeconds_ = -1;
    int32_t stackCount_ = 1;
};
