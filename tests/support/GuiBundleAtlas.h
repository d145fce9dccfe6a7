#pragma once

namespace testsupport {

// Registers the generated GUI atlas of the build tree ("static/data/atlas_gui")
// under the GUI atlas key with its frames, as the start-up preload does. Once
// per process; later calls do nothing.
void loadGuiBundleAtlas();

} // namespace testsupport
