#include "features/quests/TutorialManager.h"

#include "core/Model.h"
#include "data/World.h"

namespace {

std::unique_ptr<TutorialManager>& tutorialManagerSlot()
{
    static std::unique_ptr<TutorialManager> manager;
    return manager;
}

} // namespace

TutorialManager::TutorialManager()
{
    Model::instance()->addListener(Evt::Reset, this);
}

TutorialManager::~TutorialManager() = default;

void TutorialManager::onEvent(Evt code, EventDispatcher*, const EventParams&)
{
    if (code == Evt::Reset)
        reset();
}

TutorialManager& TutorialManager::instance()
{
    auto& slot = tutorialManagerSlot();
    if (!slot)
        slot = std::make_unique<TutorialManager>();
    return *slot;
}

void TutorialManager::setInstance(std::unique_ptr<TutorialManager> manager)
{
    tutorialManagerSlot() = std::move(manager);
}

void TutorialManager::showTutorial(const std::string& key, bool fromHelp)
{
    // Any step on screen or pending goes first, even for a key without a
    // record.
    reset();
    if (!World::instance().getClientTutorial(key))
        return;
    // Only a window's help button makes the key the current step, whatever
    // the player has seen; a widget's step request shows nothing here.
    if (fromHelp)
        currentStep = key;
}

bool TutorialManager::checkStepConditions(const std::string&)
{
    return false;
}

bool TutorialManager::isStepShown(const std::string&)
{
    return false;
}

bool isTutorialShown(const std::string& key)
{
    return TutorialManager::instance().isStepShown(key);
}

void TutorialManager::reset()
{
    EventParams params;
    params["blockUI"] = false;
    Model::instance()->queueEvent(Evt::BlockUI, std::move(params));
    running = false;
    pendingStep.clear();
    currentStep.clear();
}
