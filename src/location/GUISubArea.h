#pragma once

#include "location/GUIArea.h"
#include "swf/TSWFLoader.h"

#include <memory>
#include <optional>

#include "data/SubArea.h"

class TSWFLoader;

// The sub-location view of the sub-location window: the location screen's
// scene drawn at twice the GUI scale, clipped to its frame, the target of its
// own children's actions.
class GUISubArea : public GUIArea {
public:
    static std::shared_ptr<GUISubArea> create(std::shared_ptr<AreaMap> areaMap);

    explicit GUISubArea(std::shared_ptr<AreaMap> areaMap);
    ~GUISubArea() override;

    // The factor by which touch positions are divided to reach the scene.
    float getDrawScale() const { return drawScale_; }
    // The loader of the sub-location's movie.
    TSWFLoader& getSwfLoader() { return swfLoader_; }

    // Takes the sub-area of the static data: sized by its "size" at the
    // view's scale, its background movie ("areaBack", else "swf") asked
    // for. False, with nothing changed but the id, for an unknown id.
    bool initWithSubAreaId(int32_t subAreaId);
    const std::optional<SubArea>& getRecord() const { return record_; }
    TSWFLoader& getMovieLoader() { return *loader_; }
    bool isMovieReady() const { return movieReady_; }

private:
    int32_t areaId_ = 0;
    GUIWidgetPtr background_;
    GUIWidgetPtr objects_;
    TSWFLoader swfLoader_;
    float drawScale_ = 1.0f;
    std::optional<SubArea> record_;
    std::unique_ptr<TSWFLoader> loader_;
    bool movieReady_ = false;
};
