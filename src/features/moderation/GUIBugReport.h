#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The error report window "bugReportWindow": a separate-layer window without
// a close button; its report form is built when it opens.
class GUIBugReport : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBugReport> create();

    GUIBugReport();

private:
    GUIWidgetPtr form_;
    GUIWidgetPtr textField_;
    GUIWidgetPtr sendButton_;
    bool sending_ = false;
    int32_t requestSeq_ = 0;
};
