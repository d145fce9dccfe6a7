#pragma once

#include "core/EventDispatcher.h"
#include "engine/CCNode.h"

#include <memory>
#include <string>

class Char;

// One duel on the arena: the player's side place (left) and the mirrored
// other side (right). Times the defender's block or dodge to meet the blow,
// passes the attacker's contact to the defender and keeps the centre points
// of both bodies for the camera.
class CharPair : public cocos2d::CCNode, public EventDispatcher {
public:
    static std::shared_ptr<CharPair> create();

    CharPair();
    ~CharPair() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::shared_ptr<Char> left;
    std::shared_ptr<Char> right;
    std::shared_ptr<Char> active;
    std::string currentAction;
    bool actorInTarget = false;
    cocos2d::CCPoint leftCenter;
    cocos2d::CCPoint rightCenter;

private:
    void onActionStarted(EventDispatcher* sender, const EventParams& params);
    void onContact(EventDispatcher* sender);
};
