#include "features/clan/ClanListProvider.h"

#include "gui/core/GUIWidget.h"

ClanListProvider::ClanListProvider(int32_t rowWidth) : rowWidth_(rowWidth)
{
}

int ClanListProvider::size()
{
    return static_cast<int>(rows_.size());
}

std::shared_ptr<GUIWidget> ClanListProvider::get(const int& index)
{
    if (index < 0 || static_cast<size_t>(index) >= rows_.size())
        return nullptr;
    return rows_[static_cast<size_t>(index)];
}

void ClanListProvider::clear()
{
    rows_.clear();
    rowByClanId_.clear();
}
