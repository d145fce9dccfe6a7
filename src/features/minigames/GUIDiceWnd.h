#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

class DiceController;
class DiceInfo;
class GUICustomRichTextView;
class GUIFrameButton;
class GUILabel;

// The game-screen window "diceWindow": the dice table, the players' score
// lines, the prize fund, the time left and the local player's roll panel.
// Only its controller opens it.
class GUIDiceWnd : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDiceWnd> create();

    GUIDiceWnd();
    ~GUIDiceWnd() override;

    void init_construct() override;
    void onClose() override;

    // Shows or refreshes the game of the announcement; nothing without the
    // window.
    static void openWithData(GUIDiceWnd* window, const DiceInfo& info);

    const std::shared_ptr<DiceController>& getController() const { return controller_; }
    const GUIFramePtr& getRollPanel() const { return rollPanel_; }
    const std::shared_ptr<GUIFrameButton>& getRollButton() const { return rollButton_; }
    const GUIFramePtr& getScoreList() const { return scoreList_; }
    const GUIFramePtr& getFundPanel() const { return fundPanel_; }
    const std::shared_ptr<GUILabel>& getTimeLabel() const { return timeLabel_; }
    const std::shared_ptr<GUILabel>& getLoseLabel() const { return loseLabel_; }
    const std::shared_ptr<GUICustomRichTextView>& getFundText() const { return fundText_; }

    void setFundText(const std::string& markup);
    // Places the panels inside the table.
    void placePanels();
    // "Вы проиграли" in the middle; the roll panel goes.
    void showLoss();

private:
    GUIFramePtr makePanel() const;

    std::shared_ptr<DiceController> controller_;
    GUIFramePtr rollPanel_;
    std::shared_ptr<GUIFrameButton> rollButton_;
    GUIFramePtr scoreList_;
    GUIFramePtr fundPanel_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUILabel> loseLabel_;
    std::shared_ptr<GUICustomRichTextView> fundText_;
};
