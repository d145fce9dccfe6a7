#include "engine/CCData.h"
#include "platform/WritableFolder.h"
#include "resources/WriteOperation.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

namespace writeoperationtest {

struct Recorder : WriteOperationDelegate {
    void onWriteOperationFinished(WriteOperation& op) override { finished.push_back(op.success); }
    std::vector<bool> finished;
};

std::vector<std::string> filesBelow(const std::string& folder)
{
    std::vector<std::string> out;
    for (auto it = boost::filesystem::recursive_directory_iterator(folder);
         it != boost::filesystem::recursive_directory_iterator(); ++it)
        if (boost::filesystem::is_regular_file(it->path()))
            out.push_back(it->path().lexically_relative(folder).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace writeoperationtest

TEST(WriteOperation, WritesWholeFilesOrLeavesTheOldOne)
{
    testsupport::TempDir dir;
    platform::setWritableFolderOverride(dir.path());
    struct Case {
        std::string target;
        std::string bytes;
        bool success;
    };
    boost::filesystem::create_directories(dir.file("cache/taken/x&v"));
    boost::filesystem::create_directories(dir.file("cache/h"));
    testsupport::writeFile(dir.file("cache/h/old&v"), "older copy");
    const Case cases[] = {
        {"cache/h/empty&v", "", true},                     // zero bytes: an empty file
        {"cache/h/deep/er/new&v", "fresh", true},          // missing folders made first
        {"cache/h/old&v", "replaced", true},               // an existing copy replaced whole
        {"cache/taken/x&v", "cannot replace a folder", false},
    };
    writeoperationtest::Recorder recorder;
    for (const auto& c : cases) {
        auto data = cocos2d::CCData::copyOf(c.bytes.data(), c.bytes.size());
        WriteOperation op(URI(c.target, "", "lw"), URI("/a", "v", "h"), data, &recorder, ResourcesNeedData::No());
        op.execute();
        EXPECT_EQ(op.success, c.success) << c.target;
        op.notifyDelegate();
        if (c.success) {
            EXPECT_EQ(testsupport::readFile(dir.file(c.target)), c.bytes);
        }
    }
    EXPECT_EQ(recorder.finished, (std::vector<bool>{true, true, true, false}));
    // No temporary file stays behind, also after the failure.
    EXPECT_EQ(writeoperationtest::filesBelow(dir.file("cache")),
              (std::vector<std::string>{"h/deep/er/new&v", "h/empty&v", "h/old&v"}));

    // Without a delegate the operation finishes silently.
    WriteOperation silent(URI("cache/s&v", "", "lw"), URI(), nullptr, nullptr, ResourcesNeedData::Yes());
    silent.execute();
    silent.notifyDelegate();
    EXPECT_TRUE(silent.success);
    platform::setWritableFolderOverride("");
}
