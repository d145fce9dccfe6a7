#pragma once

#include "gui/lists/ItemsProvider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class GUIWidget;

// The rows of the clan list page, one widget per clan, each as wide as the
// page.
class ClanListProvider : public ItemsProvider {
public:
    explicit ClanListProvider(int32_t rowWidth);

    int size() override;
    std::shared_ptr<GUIWidget> get(const int& index) override;
    void clear() override;

    int32_t getRowWidth() const { return rowWidth_; }

private:
    int32_t rowWidth_ = 0;
    std::vector<std::shared_ptr<GUIWidget>> rows_;
    std::map<int32_t, int32_t> rowByClanId_;
};
