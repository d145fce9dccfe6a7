#include "fight/BaseCmd.h"

void BaseCmd::update(float dt)
{
    if (!started_ || completed_)
        return;
    elapsed_ += dt;
    if (completionRequested_ || (timeout_ > 0.0f && elapsed_ >= timeout_))
        complete();
}
