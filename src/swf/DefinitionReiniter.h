#pragma once

#include <memory>

#include "core/EventListener.h"

class TSWFDefinition;

// Reloads the bitmaps of a cached definition in place when its file arrives
// again: the bytes start a reload pass of the movie, and the environment's
// frame step uploads the new pictures into the same textures once that pass
// has ended.
class DefinitionReiniter : public EventListener {
public:
    explicit DefinitionReiniter(std::shared_ptr<TSWFDefinition> definition);
    ~DefinitionReiniter() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    bool active = true;
    bool dataArrived = false;
    std::shared_ptr<TSWFDefinition> definition;
};
