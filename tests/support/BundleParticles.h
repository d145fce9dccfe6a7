#pragma once

namespace testsupport {

// Hands the build tree's particle files ("static/data/particles/tvn_fx.png"
// and ".ptc") to the particle preload step as if fetched, which loads their
// effects into the particle manager. The manager and a device are expected
// to be set up on the current GL context.
void loadBundleParticles();

} // namespace testsupport
