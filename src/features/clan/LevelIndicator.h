#pragma once

#include "gui/core/GUIFrame.h"

// The badge of a clan level: its picture at 40 x 40 design pixels.
class LevelIndicator : public GUIFrame {
public:
    explicit LevelIndicator(int32_t level);
    ~LevelIndicator() override;

    int32_t getLevel() const { return level_; }

private:
    int32_t level_ = 0;
};
