#pragma once

#include "features/hud/StatusListPanel.h"

#include <memory>

class GUILabel;

// The battleground score list under the top panel, left of the centre line.
class GUISloughStatus : public StatusListPanel {
public:
    static std::shared_ptr<GUISloughStatus> create();

    GUISloughStatus();
    ~GUISloughStatus() override;

    const std::shared_ptr<GUILabel>& getValueLabel() const { return valueLabel_; }

private:
    std::shared_ptr<GUILabel> valueLabel_;
};
