#pragma once

#include <cstdint>

class BaseUser;

// Carries out the action of a user menu row on the player the menu was
// opened for. The information and comparison actions ask the server for the
// player's full public data (with the compare flag for the comparison); the
// other actions are not carried out yet.
class ChatUserActions {
public:
    static void onExecuteAction(int32_t action, const BaseUser& target);
};
