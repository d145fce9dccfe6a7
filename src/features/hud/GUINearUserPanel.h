#pragma once

#include "features/hud/StatusListPanel.h"

#include <memory>

class GUILabel;

// The nearby-players list under the top panel, right of the centre line.
class GUINearUserPanel : public StatusListPanel {
public:
    static std::shared_ptr<GUINearUserPanel> create();

    GUINearUserPanel();
    ~GUINearUserPanel() override;

    const std::shared_ptr<GUILabel>& getHeaderLabel() const { return headerLabel_; }

private:
    std::shared_ptr<GUILabel> headerLabel_;
};
