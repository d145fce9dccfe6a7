#include "media/MP_Emitter_Wrap.h"

#include "media/MagicEmitter.h"

MP_Emitter_Wrap::~MP_Emitter_Wrap() = default;

void MP_Emitter_Wrap::detachOwner()
{
    MagicEmitter* node = ownerNode;
    ownerNode = nullptr;
    if (node)
        node->dropEmitter();
}
