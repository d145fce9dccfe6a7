#include "features/seafight/GUIShipsProgressBar.h"

GUIShipsProgressBar::GUIShipsProgressBar() = default;

GUIShipsProgressBar::~GUIShipsProgressBar() = default;
