#include "player/ChatUsersRequests.h"

namespace ChatUsersRequests {
namespace {

std::function<List*(int)>& listSource()
{
    static std::function<List*(int)> source;
    return source;
}

} // namespace

void setListSource(std::function<List*(int kind)> source) { listSource() = std::move(source); }

List* getChatUsersList(int kind) { return listSource() ? listSource()(kind) : nullptr; }

} // namespace ChatUsersRequests
