#pragma once

#include "core/EventDispatcher.h"

// The hub of the per-frame tick (Evt::Update with "time").
class Updater : public EventDispatcher {
public:
    static Updater* instance();
    ~Updater() override;
};
