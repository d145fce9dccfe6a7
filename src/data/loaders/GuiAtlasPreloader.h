#pragma once

#include "data/loaders/AtlasPreloaderBase.h"

// The GUI atlas "static/data/atlas_gui" (.plist and .png).
class GuiAtlasPreloader : public AtlasPreloaderBase {
public:
    using AtlasPreloaderBase::AtlasPreloaderBase;
    void initLoad() override;
};
