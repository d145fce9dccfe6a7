#pragma once

#include "engine/CCApplication.h"

// The program's application object: where the game is wired together before
// the first frame. One static instance exists; it is the shared application.
class AppDelegate : public cocos2d::CCApplication {
public:
    // Creates the main-thread dispatcher (the calling thread is the main one).
    bool prepare() override;
    // Screen scale, shader programs, director, root layer, World, particles.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

// Clamps a stored screen-scale percentage to 50..100.
int clampScreenScale(int percent);
