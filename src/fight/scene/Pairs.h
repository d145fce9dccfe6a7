#pragma once

#include "core/EventListener.h"

#include <memory>

class CharPair;
class ObsAvatarsPadView;

// Joins the own pair and the observed pair: a contact in one pair reaches
// the places of the other, the own pair's reactions are announced to the
// fight model (46), and the observed pair's fighters fill the avatar pad.
class Pairs : public EventListener {
public:
    // The fight screen's set-up: both pairs (the observed one at scale 0.7),
    // the subscriptions, and the fight model's references to the pairs.
    static std::shared_ptr<Pairs> create(const std::shared_ptr<ObsAvatarsPadView>& pad);

    Pairs();
    ~Pairs() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::shared_ptr<CharPair> ownPair;
    std::shared_ptr<CharPair> observedPair;
    std::shared_ptr<ObsAvatarsPadView> avatarsPad;

private:
    void onContact(EventDispatcher* sender);
    void onObservedBound(const EventParams& params);
    void onObservedLeft(const EventParams& params);
};
