#pragma once

#include <string>

namespace testsupport {

// The temporary folder that every test program's global environment points
// XDG_CACHE_HOME at before the first test runs, so nothing that World or the
// settings write lands in the user's own folder. Removed at program end.
const std::string& writableFolder();

} // namespace testsupport
