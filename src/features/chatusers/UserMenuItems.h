#pragma once

#include "features/chatusers/UserMenuAction.h"

class BaseUser;

// The rows of the user menu that apply to the target now, read from the
// target record, the player model and the static data; changes nothing.
UserMenuItems buildUserMenuItems(const BaseUser& target);
