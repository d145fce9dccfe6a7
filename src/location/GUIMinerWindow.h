#pragma once

#include "gui/windows/GUIWindow2.h"

#include <map>
#include <memory>

class GUIMinerPage;
class GUIPropertySheet;

// The miners window "minerWindow": three pages (mined, being mined, deposits)
// sharing one caption label in the sheet's caption strip.
class GUIMinerWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMinerWindow> create();

    GUIMinerWindow();

    const std::shared_ptr<GUIPropertySheet>& getSheet() const { return sheet_; }

private:
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIMinerPage> minedPage_;
    std::shared_ptr<GUIMinerPage> miningPage_;
    std::shared_ptr<GUIMinerPage> depositsPage_;
    int32_t selected_ = 0;
    std::map<int32_t, int32_t> pageKindByPoint_;
};
