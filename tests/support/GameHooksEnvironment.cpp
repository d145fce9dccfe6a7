#include "screens/main/GameHooks.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace game_hooks_detail {

// The game's hooks (the toolkit's host, translation, entry record) are in
// place before any test runs, as World puts them in place in the program;
// they look World up only when called.
class Environment : public ::testing::Environment {
public:
    void SetUp() override { installGameHooks(); }
};

::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace game_hooks_detail
} // namespace testsupport
