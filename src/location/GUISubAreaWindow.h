#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class AreaMap;
class GUISubArea;

// The sub-location window "subAreaWindow": sized to its sub-location view,
// which shows the location screen's scene, with a dark bottom panel hanging
// below it; it does not animate.
class GUISubAreaWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUISubAreaWindow> create(std::shared_ptr<AreaMap> locationScene);

    explicit GUISubAreaWindow(std::shared_ptr<AreaMap> locationScene);
    ~GUISubAreaWindow() override;

    const GUIFramePtr& getBottomPanel() const { return bottomPanel_; }
    const std::shared_ptr<GUISubArea>& getView() const { return view_; }
    const std::shared_ptr<AreaMap>& getLocationScene() const { return locationScene_; }
    // The sub-area shown and the value its caller stored with it.
    void setSubArea(int32_t subAreaId, int32_t value);
    int32_t getSubAreaId() const { return subAreaId_; }
    int32_t getValue() const { return value_; }
    // The description under the map in a yellow panel; an empty text leaves
    // the panel as it was.
    void showDescription(const std::string& text);

private:
    GUIFramePtr bottomPanel_;
    std::shared_ptr<GUISubArea> view_;
    std::shared_ptr<AreaMap> locationScene_;
    int32_t areaId_ = 0;
    int32_t subAreaId_ = 0;
    int32_t value_ = 0;
};
