#pragma once

#include "data/AmfRecord.h"

// A feature of the main menu with the player level from which it is
// available (static table "menuButtons", keyed by the feature's name).
#define MENU_BUTTON_FIELDS(F)                 \
    F(0, "id", int32_t, id)                   \
    F(1, "title", std::string, title)         \
    F(2, "code", std::string, code)           \
    F(3, "level", int32_t, level)             \
    F(4, "tasks", AmfLongMap<int32_t>, tasks)

class MenuButton {
    AMF_RECORD(MenuButton, MENU_BUTTON_FIELDS)
};
AMF_RECORD_READER(MenuButton, readMenuButton)
