#pragma once

#include "features/tooltips/GUIBaseAlt.h"

// The tooltip of a simple cell ("simpleCell"): a medal's title and blocks
// from the data's "customData".
class GUISimpleCellAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUISimpleCellAlt> create(const EventParams& data);

    explicit GUISimpleCellAlt(const EventParams& data);
    ~GUISimpleCellAlt() override;

    void init_construct() override;
    void clientUpdate(float dt) override;
};
