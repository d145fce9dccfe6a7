#include "player/Bag.h"

void Bag::clear()
{
    CpyItemsCL::clear();
    flag = false;
    counter = 0;
    names.clear();
}
