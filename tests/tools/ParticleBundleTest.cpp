#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace particle_bundle_test {

namespace fs = std::filesystem;

// Two runs write the bytes the build put in the bundle.
TEST(ParticleBundle, GenerationIsDeterministic)
{
    const std::string tool = testsupport::binaryDir() + "/tools/ParticleBundle/ParticleBundle";
    ASSERT_TRUE(fs::is_regular_file(tool));
    testsupport::TempDir a, b;
    ASSERT_EQ(std::system((tool + " " + a.path()).c_str()), 0);
    ASSERT_EQ(std::system((tool + " " + b.path()).c_str()), 0);
    for (const char* name : {"tvn_fx.ptc", "tvn_fx.png"}) {
        const std::string bytes = testsupport::readFile(a.file(name));
        EXPECT_GT(bytes.size(), 1000u) << name;
        EXPECT_EQ(bytes, testsupport::readFile(b.file(name))) << name;
        EXPECT_EQ(bytes, testsupport::readFile(testsupport::binaryDir() + "/static/data/particles/" + name)) << name;
    }
    EXPECT_NE(std::system((tool + " >/dev/null 2>&1").c_str()), 0) << "no output folder";
}

} // namespace particle_bundle_test
