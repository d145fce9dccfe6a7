#include "media/MP_Emitter.h"

#include "media/MP_Device.h"

#include <vector>

MP_Emitter::~MP_Emitter()
{
    Magic_UnloadEmitter(handle);
}

void MP_Emitter::restart()
{
    Magic_Restart(handle);
    restartPending = false;
}

MAGIC_POSITION MP_Emitter::getPosition() const
{
    MAGIC_POSITION p;
    Magic_GetEmitterPosition(handle, &p);
    return p;
}

void MP_Emitter::setPosition(const MAGIC_POSITION& position)
{
    Magic_SetEmitterPosition(handle, &position);
}

void MP_Emitter::move(const MAGIC_POSITION& position, bool restart)
{
    if (restart) {
        this->restart();
        setPosition(position);
        return;
    }
    const int32_t count = Magic_GetEmitterCount(handle);
    std::vector<int32_t> modes(size_t(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i)
        modes[size_t(i)] = Magic_GetEmitterPositionMode(Magic_GetEmitter(handle, i));
    Magic_SetEmitterPositionMode(handle, 1);
    setPosition(position);
    for (int32_t i = 0; i < count; ++i)
        Magic_SetEmitterPositionMode(Magic_GetEmitter(handle, i), modes[size_t(i)]);
}

void MP_Emitter::offset(const MAGIC_POSITION& delta)
{
    MAGIC_POSITION p = getPosition();
    p.x += delta.x;
    p.y += delta.y;
    setPosition(p);
}

void MP_Emitter::setDirection(float degrees)
{
    Magic_SetEmitterDirection(handle, degrees);
}

float MP_Emitter::getDirection() const
{
    return Magic_GetEmitterDirection(handle);
}

void MP_Emitter::direct(float degrees, bool restart)
{
    if (restart) {
        this->restart();
        setDirection(degrees);
        return;
    }
    const int32_t count = Magic_GetEmitterCount(handle);
    std::vector<int32_t> modes(size_t(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i)
        modes[size_t(i)] = Magic_GetEmitterDirectionMode(Magic_GetEmitter(handle, i));
    Magic_SetEmitterDirectionMode(handle, 1);
    setDirection(degrees);
    for (int32_t i = 0; i < count; ++i)
        Magic_SetEmitterDirectionMode(Magic_GetEmitter(handle, i), modes[size_t(i)]);
}

void MP_Emitter::rotate(float delta)
{
    setDirection(getDirection() + delta);
}

float MP_Emitter::getScale() const
{
    return Magic_GetScale(handle);
}

void MP_Emitter::setScale(float scale)
{
    Magic_SetScale(handle, scale);
}

void MP_Emitter::setState(int32_t newState)
{
    if (newState == state)
        return;
    if (newState == 0)
        Magic_Stop(handle);
    else if (newState == 2)
        Magic_SetInterrupt(handle, true);
    else if (newState == 1 && Magic_IsInterrupt(handle))
        Magic_SetInterrupt(handle, false);
    state = newState;
}

void MP_Emitter::update(double milliseconds)
{
    if (state != 1 && state != 2)
        return;
    if (restartPending)
        restart();
    const double step = Magic_IsInterpolationMode(handle) ? milliseconds : Magic_GetUpdateTime(handle);
    if (!Magic_Update(handle, step))
        setState(0);
}

int32_t MP_Emitter::render()
{
    MP_Device* device = MP_Device::current();
    return device ? device->renderEmitter(*this) : 0;
}
