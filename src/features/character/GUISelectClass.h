#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The class choice "selectclass": a content frame over the whole inner area
// that its own code fills with the classes.
class GUISelectClass : public GUIWindow2 {
public:
    static std::shared_ptr<GUISelectClass> create();

    GUISelectClass();

    const GUIFramePtr& getContentFrame() const { return content_; }

private:
    GUIFramePtr content_;
};
