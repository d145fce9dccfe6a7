#include "location/AreaBattlesProvider.h"

#include "gui/core/GUIWidget.h"

AreaBattlesProvider::AreaBattlesProvider(int32_t rowWidth) : rowWidth_(rowWidth)
{
    rowsById_.max_load_factor(1.0f);
    indexById_.max_load_factor(1.0f);
}

int AreaBattlesProvider::size()
{
    return static_cast<int>(rows_.size());
}

std::shared_ptr<GUIWidget> AreaBattlesProvider::get(const int& index)
{
    if (index < 0 || static_cast<size_t>(index) >= rows_.size())
        return nullptr;
    return rows_[static_cast<size_t>(index)];
}

void AreaBattlesProvider::clear()
{
    rows_.clear();
    fightIds_.clear();
    rowsById_.clear();
    indexById_.clear();
}
