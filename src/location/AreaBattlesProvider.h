#pragma once

#include "gui/lists/ItemsProvider.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class GUIWidget;

// The rows of the area fights dialog: one widget per fight of the location,
// filtered by the three kinds the dialog's check boxes select.
class AreaBattlesProvider : public ItemsProvider {
public:
    explicit AreaBattlesProvider(int32_t rowWidth);

    int size() override;
    std::shared_ptr<GUIWidget> get(const int& index) override;
    void clear() override;

    bool showsPve() const { return showPve_; }
    bool showsPvp() const { return showPvp_; }
    bool showsClosed() const { return showClosed_; }
    int32_t getRowWidth() const { return rowWidth_; }

private:
    std::vector<std::shared_ptr<GUIWidget>> rows_;
    std::vector<int32_t> fightIds_;
    std::unordered_map<int32_t, std::shared_ptr<GUIWidget>> rowsById_;
    std::unordered_map<int32_t, int32_t> indexById_;
    bool showPve_ = true;
    bool showPvp_ = true;
    bool showClosed_ = true;
    int32_t rowWidth_ = 0;
};
