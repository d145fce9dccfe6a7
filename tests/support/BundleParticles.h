#pragma once

#include <memory>

class MP_Device_WRAP;

namespace testsupport {

// The particle kit as the launch sets it up on the current GL context: the
// manager emptied and initialized, a device of width x height made, and the
// launch's render-state filter.
std::unique_ptr<MP_Device_WRAP> startParticleKit(int width, int height);
// Empties the manager, ends the device and resets the kit.
void stopParticleKit(std::unique_ptr<MP_Device_WRAP>& device);

// Hands the build tree's particle files ("static/data/particles/tvn_fx.png"
// and ".ptc") to the particle preload step as if fetched, which loads their
// effects into the particle manager. The kit is expected to be started.
void loadBundleParticles();

} // namespace testsupport
