#pragma once

#include "data/FightResultVO.h"
#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

class GUIRichTextView;

// The game-screen window "fightresults".
class GUIFightResults : public GUIWindow2 {
public:
    static std::shared_ptr<GUIFightResults> create();

    GUIFightResults();
    ~GUIFightResults() override;

    void clientUpdate(float dt) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // Puts the result in the panel (another fight's result closes it first)
    // and opens it after the delay (at once for 0 or less), centred.
    void showResult(const FightResultVO& result, float delay);

    // "{sys N, 0xA80000}": the markup of a damage or kill figure.
    static std::string figureMarkup(int32_t value);

    const FightResultVO& getResult() const { return result_; }
    // Whether the open panel's result lists the award text.
    static bool hasAwardKey(const GUIFightResults* panel, const std::string& key);
    float getDelay() const { return delay_; }
    const std::shared_ptr<GUIRichTextView>& getTextView() const { return textView_; }
    // "Статистика": shown for a finished fight with an id; opens the fight's
    // statistics page.
    const GUIWidgetPtr& getStatisticsButton() const { return statisticsButton_; }

private:
    FightResultVO result_;
    float delay_ = 0.0f;
    bool delayRunning_ = false;
    std::shared_ptr<GUIRichTextView> textView_;
    GUIWidgetPtr statisticsButton_;
    bool subscribed_ = false;
};
