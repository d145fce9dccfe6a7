#pragma once

#include "core/EventListener.h"

#include <memory>
#include <string>

// Shows the tutorial steps of the game. Widgets ask it whether a pending
// step's window conditions hold and hand it the step keys they carry. A
// session reset (Evt::Reset on Model) stops the running tutorial.
class TutorialManager : public EventListener {
public:
    TutorialManager();
    // The process-wide manager, created on first use.
    static TutorialManager& instance();
    // Replaces the process-wide manager (null restores a plain one).
    static void setInstance(std::unique_ptr<TutorialManager> manager);

    ~TutorialManager() override;

    // Shows the steps of the key: a window's name from its help button
    // (fromHelp), or a widget's step key. The running step is dropped first;
    // a key without a "clientTutorials" record shows nothing. From a help
    // button the key becomes the current step.
    virtual void showTutorial(const std::string& key, bool fromHelp);
    // Whether the pending step's conditions on windows hold.
    virtual bool checkStepConditions(const std::string& key);
    // Whether the player has seen the step.
    virtual bool isStepShown(const std::string& key);
    // Stops the running tutorial: the interface a step blocked is unblocked
    // (Evt::BlockUI with "blockUI" false, queued on Model) and the pending
    // and current steps are forgotten.
    virtual void reset();

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    bool running = false;
    std::string pendingStep;
    std::string currentStep;
};

// True when the player's tutorial record marks the step key as shown.
bool isTutorialShown(const std::string& key);
