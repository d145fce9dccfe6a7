#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class GUISprite;

// The top panel's large fight button: the plain fight picture, the dice
// picture and the waiting group (blinking pictures with the hint of the
// queue lines). What is shown when belongs to the top panel; the button
// blinks while waiting and tints its pictures by its state.
class GUIBattleButton : public GUIFrame {
public:
    static std::shared_ptr<GUIBattleButton> create();

    GUIBattleButton();
    ~GUIBattleButton() override;

    void init_construct() override;
    void clientUpdate(float dt) override;
    // The base colour of the pictures; the captions keep theirs.
    void setColor(const cocos2d::ccColor3B& color) override;
    void setTouchEnabled(bool enabled) override;
    void setPressed(bool pressed) override;
    void setHovered(bool hovered) override;

    bool isWaiting() const { return waiting_; }
    void setWaiting(bool waiting) { waiting_ = waiting; }
    // The dice game: the dice picture replaces the fight picture; a value
    // other than 0 means a game is running.
    bool hasDice() const { return dice_; }
    int32_t getDiceValue() const { return diceValue_; }
    void setDice(bool dice, int32_t value);
    // Sea-journey mode: the button leads to the detected ships.
    bool isShowingShip() const { return shipMode_; }
    void setShowingShip(bool showing) { shipMode_ = showing; }
    int32_t getShipCount() const { return shipCount_; }
    void setShipCount(int32_t count) { shipCount_ = count; }

    const GUIFramePtr& getFightFrame() const { return fightFrame_; }
    const GUIFramePtr& getDiceFrame() const { return diceFrame_; }
    const GUIFramePtr& getWaitingGroup() const { return waitingGroup_; }
    const GUIFramePtr& getWaitingFrame() const { return waitingFrame_; }
    const GUIFramePtr& getFlashFrame() const { return flashFrame_; }
    const GUIFramePtr& getWaitingDiceFrame() const { return waitingDiceFrame_; }
    const GUIFramePtr& getActiveDiceFrame() const { return activeDiceFrame_; }
    const GUIFramePtr& getHintFrame() const { return hintFrame_; }
    // The queue lines over the hint: the countdown and the player count.
    const std::shared_ptr<GUILabel>& getQueueTimeLine() const { return hintLabel1_; }
    const std::shared_ptr<GUILabel>& getQueueInfoLine() const { return hintLabel2_; }
    const std::shared_ptr<GUISprite>& getFightImage() const { return fightImage_; }
    const std::shared_ptr<GUISprite>& getDiceImage() const { return diceImage_; }

private:
    GUIFramePtr makePictureFrame(const std::shared_ptr<GUISprite>& picture) const;
    std::shared_ptr<GUILabel> addCaption(const GUIFramePtr& frame, const std::string& text) const;
    void updateTint();

    std::shared_ptr<GUISprite> fightImage_;
    std::shared_ptr<GUISprite> waitingImage_;
    std::shared_ptr<GUISprite> flashImage_;
    std::shared_ptr<GUISprite> diceImage_;
    std::shared_ptr<GUISprite> waitingDiceImage_;
    std::shared_ptr<GUISprite> activeDiceImage_;
    GUIFramePtr fightFrame_;
    GUIFramePtr waitingFrame_;
    GUIFramePtr flashFrame_;
    GUIFramePtr diceFrame_;
    GUIFramePtr waitingDiceFrame_;
    GUIFramePtr activeDiceFrame_;
    GUIFramePtr waitingGroup_;
    std::shared_ptr<GUILabel> hintLabel1_;
    std::shared_ptr<GUILabel> hintLabel2_;
    GUIFramePtr hintFrame_;
    std::shared_ptr<GUILabel> fightCaption_;
    std::shared_ptr<GUILabel> waitingCaption_;
    std::shared_ptr<GUILabel> flashCaption_;
    bool waiting_ = false;
    float flashTimer_ = 0.5f;
    bool flashPhase_ = false;
    int32_t shipCount_ = 0;
    bool shipMode_ = false;
    bool dice_ = false;
    int32_t diceValue_ = 0;
    cocos2d::ccColor3B baseColor_{255, 255, 255};
    bool built_ = false;
};
