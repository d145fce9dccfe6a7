#pragma once

#include "features/tooltips/GUIBaseAlt.h"

// The tooltip of a farm area ("profArea"): one resource-point window per
// point of the data's "farmPointIds".
class GUIProfessionAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIProfessionAlt> create(const EventParams& data);

    explicit GUIProfessionAlt(const EventParams& data);
    ~GUIProfessionAlt() override;

    void clientUpdate(float dt) override;
};
