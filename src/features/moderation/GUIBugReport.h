#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "bugReportWindow".
class GUIBugReport : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBugReport> create();

    GUIBugReport();
};
