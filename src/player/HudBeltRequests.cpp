#include "player/HudBeltRequests.h"

namespace HudBeltRequests {

namespace hudbeltrequests_detail {

Source& source()
{
    static Source* current = new Source;
    return *current;
}

} // namespace hudbeltrequests_detail

void setSource(Source source) { hudbeltrequests_detail::source() = std::move(source); }

bool getBeltCells(bool moroks, std::vector<Cell>& cells)
{
    cells.clear();
    // A copy: the source may replace itself while it runs.
    Source current = hudbeltrequests_detail::source();
    return current && current(moroks, cells);
}

} // namespace HudBeltRequests
