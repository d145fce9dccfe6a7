#pragma once

#include "media/MP_Emitter.h"

class MagicEmitter;

// The emitter kind the program makes: it knows the node that shows it, so
// that a node never keeps an emitter the manager has let go.
class MP_Emitter_Wrap : public MP_Emitter {
public:
    using MP_Emitter::MP_Emitter;
    ~MP_Emitter_Wrap() override;

    // Empties the owner node's emitter and forgets the node.
    void detachOwner();

    MagicEmitter* ownerNode = nullptr;
};
