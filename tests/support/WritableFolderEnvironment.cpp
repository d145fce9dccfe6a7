#include "support/WritableFolderEnvironment.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace testsupport {
namespace writable_folder_detail {

class Environment : public ::testing::Environment {
public:
    void SetUp() override { writableFolder(); }
};

// Registered at load time, so the folder is in place before any test runs.
::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace writable_folder_detail

const std::string& writableFolder()
{
    static const std::unique_ptr<TempDir> folder = [] {
        std::unique_ptr<TempDir> dir(new TempDir);
        setenv("XDG_CACHE_HOME", dir->path().c_str(), 1);
        return dir;
    }();
    return folder->path();
}

} // namespace testsupport
