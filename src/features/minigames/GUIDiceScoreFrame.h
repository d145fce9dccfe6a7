#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class Tileset;

// One player's line of the dice game: name, score and a highlight that
// pulses once when the player's roll is shown.
class GUIDiceScoreFrame : public GUIFrame {
public:
    // The line of the player's nick ("Кок" for an empty one).
    static std::shared_ptr<GUIDiceScoreFrame> create(const std::string& nick);

    GUIDiceScoreFrame();
    ~GUIDiceScoreFrame() override;

    void clientUpdate(float dt) override;

    void setScore(int32_t score);
    void startHighlight();
    bool isHighlightRunning() const { return highlightRunning_; }

    const std::shared_ptr<GUILabel>& getNameLabel() const { return nameLabel_; }
    const std::shared_ptr<GUILabel>& getScoreLabel() const { return scoreLabel_; }
    const std::shared_ptr<Tileset>& getHighlight() const { return highlight_; }

private:
    std::shared_ptr<GUILabel> nameLabel_;
    std::shared_ptr<GUILabel> scoreLabel_;
    std::shared_ptr<Tileset> highlight_;
    bool highlightRunning_ = false;
    int32_t highlightFrame_ = 0;
};
