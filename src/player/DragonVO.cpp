#include "player/DragonVO.h"

int32_t DragonVO::hasBuff(int32_t itemTplId) const
{
    if (itemTplId == 0)
        return 0;
    for (const BuffVO& buff : buffs) {
        if (buff.itemTplId == itemTplId)
            return 1;
    }
    return 0;
}
