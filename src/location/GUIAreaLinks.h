#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>

// A widget of the game screen.
class GUIAreaLinks : public GUIFrame {
public:
    static std::shared_ptr<GUIAreaLinks> create();

    GUIAreaLinks();

    // Closes the open list and deselects every button.
    void hideList(bool deselect);

    // The panel of a link's own buttons (the task's links), empty until made.
    const GUIFramePtr& getSubPanel() const { return subPanel_; }
    void setSubPanel(GUIFramePtr panel) { subPanel_ = std::move(panel); }
    // The task whose links the sub-panel holds (0: none).
    int32_t getSubPanelTaskId() const { return subPanelTaskId_; }
    // Closes the sub-panel and deselects every button.
    void collapse();
    // The sub-panel makes its link buttons for the task again.
    void rebuildTaskLinks(int32_t taskId);
    // The marker of the followed task's link follows the player's choice.
    void updateFollowMarker() { ++followMarkerUpdates_; }
    int32_t getTaskLinkRebuilds() const { return taskLinkRebuilds_; }
    int32_t getFollowMarkerUpdates() const { return followMarkerUpdates_; }

private:
    GUIFramePtr subPanel_;
    int32_t subPanelTaskId_ = 0;
    int32_t taskLinkRebuilds_ = 0;
    int32_t followMarkerUpdates_ = 0;
};
