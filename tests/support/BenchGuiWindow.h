#pragma once

#include <string>

namespace testsupport {

// A hidden 1280 x 800 GL window for the GUI benchmarks, opened once per
// process: the engine reads the bundle at bundleRoot, the writable folder is
// cacheFolder, the language Russian, the GUI scale 0.512, and the generated
// GUI atlas is registered. False when no window or context can be made.
bool openBenchGuiWindow(const std::string& bundleRoot, const std::string& cacheFolder);

} // namespace testsupport
