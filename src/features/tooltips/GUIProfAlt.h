#pragma once

#include "gui/windows/GUIWindow2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cocos2d {
struct CCPoint;
}

// The game-screen window "profAlt": the resource-point window of one farm
// point, opened beside the touched point or filled into a list of points.
class GUIProfAlt : public GUIWindow2 {
public:
    static std::shared_ptr<GUIProfAlt> create();

    GUIProfAlt();
    ~GUIProfAlt() override;

    // Shows the point's window at the screen point so that it extends toward
    // the middle of the game screen; a point acted on at once opens nothing.
    void openForPoint(int32_t farmPointId, const cocos2d::CCPoint& screenPoint);

    // Acts on the point at once instead of showing the window when the
    // point's state allows; whether it did.
    bool tryDirectAction();
    // Rebuilds the window for its farm point; whether there is anything to
    // show (a point that the static table knows).
    bool updateContent();

    void onClose() override;

    void setListMode(bool listMode) { listMode_ = listMode; }
    bool isListMode() const { return listMode_; }
    int32_t getFarmPointId() const { return farmPointId_; }
    void setFarmPointId(int32_t id) { farmPointId_ = id; }
    int32_t getAwaitedSeq() const { return awaitedSeq_; }

private:
    void unsubscribe();

    bool listMode_ = false;
    int32_t awaitedSeq_ = -1;
    int32_t farmPointId_ = 0;
    bool subscribed_ = false;
};

// Fills the frame with one resource-point window per farm point id, in the
// order given.
void fillFarmPointsFrame(const GUIFramePtr& frame, const std::vector<int32_t>& ids);

// Fills a tooltip with one resource-point window per farm point that the
// static data knows, and lays them out: up to two in a column, three to six
// in two columns, more in three.
void fillProfAreaTooltip(GUIFrame& frame, const std::vector<int32_t>& ids);
