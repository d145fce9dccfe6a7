#pragma once

#include "features/tooltips/GUIBaseAlt.h"

// The tooltip of a world-map marker's instances ("inst"): the title
// "Инстансы", a separator and the instances of the data's "instIds".
class GUIInstAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIInstAlt> create(const EventParams& data);

    explicit GUIInstAlt(const EventParams& data);
    ~GUIInstAlt() override;

    void clientUpdate(float dt) override;

    const GUIFramePtr& panel() const { return panel_; }

private:
    GUIFramePtr panel_;
};
