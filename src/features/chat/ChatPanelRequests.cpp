#include "features/chat/ChatPanelRequests.h"

namespace ChatPanelRequests {
namespace detail {

Panel*& installedPanel()
{
    static Panel* current = nullptr;
    return current;
}

} // namespace detail

void setPanel(Panel* panel) { detail::installedPanel() = panel; }

Panel* panel() { return detail::installedPanel(); }

} // namespace ChatPanelRequests
