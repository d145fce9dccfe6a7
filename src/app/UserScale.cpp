#include "app/UserScale.h"

float userScale = 0.75f;
