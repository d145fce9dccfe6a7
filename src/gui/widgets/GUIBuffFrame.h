#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/widgets/GUIBuffData.h"

#include <map>

class GUIBuffCell;
class GUIBuffFrame;
using GUIBuffFramePtr = std::shared_ptr<GUIBuffFrame>;

// Buffs kept by id and shown as cells, rebuilt at the next frame after every
// change: in a row (the frame has a layout; cells get the frame picture) or
// in a grid of `columns` (no layout; the frame places the cells).
class GUIBuffFrame : public GUIFrame {
public:
    // Row mode: cells of the frame picture's size, grouped by template,
    // horizontal layout with the spacing.
    static GUIBuffFramePtr create(const std::string& frameImage, int32_t spacing);

    // Grid mode. A frame given a layout afterwards lays its cells out in a row.
    GUIBuffFrame(int32_t cellWidth, int32_t cellHeight, int32_t columns, bool groupByTemplate);
    ~GUIBuffFrame() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void clientUpdate(float dt) override;

    // Stores a new buff (only when its template has a picture) or updates the
    // stored one of that id.
    void addBuff(const GUIBuffData& data);
    // Rebuilds when needed, then shows each cell's rounds left by its
    // fighter's current round.
    void refreshRounds();
    void rebuild();

    const std::map<int32_t, GUIBuffData>& getBuffs() const { return buffs_; }
    bool isDirty() const { return dirty_; }
    int32_t getColumns() const { return columns_; }
    std::shared_ptr<GUIBuffCell> findCell(int32_t itemTplId) const;

private:
    std::map<int32_t, GUIBuffData> buffs_;
    int32_t cellWidth_ = 0;
    int32_t cellHeight_ = 0;
    std::string frameImage_;
    int32_t columns_ = 0;
    bool groupByTemplate_ = false;
    bool dirty_ = true;
};
