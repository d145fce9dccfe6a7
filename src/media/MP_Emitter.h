#pragma once

#include "platform/MagicParticles.h"

#include <string>

class MP_Manager;

// The program's handle on one kit emitter: its play state and the kit calls
// that place, turn, scale and advance it. Owns the kit emitter: destroying
// the object unloads it.
class MP_Emitter {
public:
    MP_Emitter(HM_EMITTER handle, MP_Manager* manager) : manager(manager), handle(handle) {}
    virtual ~MP_Emitter();
    MP_Emitter(const MP_Emitter&) = delete;
    MP_Emitter& operator=(const MP_Emitter&) = delete;

    virtual void restart();
    virtual MAGIC_POSITION getPosition() const;
    virtual void setPosition(const MAGIC_POSITION& position);
    // Without restart the emitter jumps there: its sub-emitters move along
    // instead of leaving a trail.
    virtual void move(const MAGIC_POSITION& position, bool restart);
    virtual void offset(const MAGIC_POSITION& delta);
    virtual void setDirection(float degrees);
    virtual float getDirection() const;
    virtual void direct(float degrees, bool restart);
    virtual void rotate(float delta);
    virtual float getScale() const;
    virtual void setScale(float scale);
    virtual int32_t getState() const { return state; }
    // 0 stopped, 1 playing, 2 interrupted (still updated and drawn).
    virtual void setState(int32_t newState);
    // A time step in milliseconds; an emitter whose timeline ends stops.
    virtual void update(double milliseconds);
    // Draws through the process-wide render device; the number of particles
    // drawn (0 when stopped, outside its interval or without a device).
    virtual int32_t render();

    int32_t state = 1;
    MP_Manager* manager = nullptr;
    HM_EMITTER handle = 0;
    bool restartPending = true;
    bool atlasBuilt = false;
    std::string fileName;
};
