#include "fight/model/FightFinishVO.h"
