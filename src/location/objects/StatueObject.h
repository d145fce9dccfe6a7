#pragma once

#include "data/AmfLongMap.h"
#include "location/objects/SwfObject2.h"
#include "protocol/StatueData.h"
#include "resources/CountdownTimer.h"

class StatueView;

// A statue that players can hold: it shows its construction look until the
// construction ends, then its finished look, and opens the statue window
// when selected.
class StatueObject : public SwfObject2 {
public:
    explicit StatueObject(GUIFrame* owner);
    ~StatueObject() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void update(float dt) override;
    void setSelected(bool on) override;

    // Takes the look of the current holder's view (or its construction view
    // while the statue is being built).
    void updateView();

    AmfLongMap<StatueData> statueDatas;
    const StatueView* statueView = nullptr;
    CountdownTimer constructionCountdown;
};
