// The saved account file: accepted versions, cookies, the test-shard flag,
// owner-only atomic writes, and nothing secret in the log.
#include "LoginTestScreen.h"

#include "screens/login/AuthenticationPage.h"
#include "screens/login/LoginAccount.h"

#include <fstream>
#include <sys/stat.h>

namespace {

using namespace Modules::Login;
using logintest::LoginTestScreen;

class AuthenticationFileTest : public ::testing::Test {
protected:
    std::string write(const core::Amf& doc)
    {
        const std::string file = dir.file("authentication.amf");
        EXPECT_TRUE(doc.writeToFile(file));
        return file;
    }
    static core::Amf withVersion(const core::Amf& version)
    {
        core::Amf doc = core::Amf::makeArray();
        if (!version.isUndefined())
            doc["version"] = version;
        doc["data"]["email"] = core::Amf("p@t.local");
        doc["data"]["cookies"]["sid"] = core::Amf("v");
        return doc;
    }
    testsupport::TempDir dir;
};

TEST_F(AuthenticationFileTest, AcceptedVersions)
{
    struct Case {
        const char* name;
        core::Amf version;
        bool loaded;
    };
    const Case cases[] = {
        {"int 2", core::Amf(int32_t(2)), true},      {"double 2.0", core::Amf(2.0), true},
        {"double 2.9", core::Amf(2.9), true},        {"text 2", core::Amf("2"), true},
        {"text 02", core::Amf("02"), true},          {"int 3", core::Amf(int32_t(3)), false},
        {"true", core::Amf(true), false},            {"text abc", core::Amf("abc"), false},
        {"missing", core::Amf(), false},             {"double 3.0", core::Amf(3.0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = AuthenticationFile::read(write(withVersion(c.version)));
        EXPECT_EQ(read.status, c.loaded ? AuthenticationFile::ReadResult::Loaded
                                         : AuthenticationFile::ReadResult::WrongVersion);
        if (c.loaded) {
            EXPECT_EQ(read.account.email, "p@t.local");
            EXPECT_EQ(read.account.cookieSet.size(), 1u);
            EXPECT_TRUE(read.account.userAmfLongMap.empty());
        }
    }
}

TEST_F(AuthenticationFileTest, CutFilesCookiesInBothCasesAndTheTestFlag)
{
    // A file cut in the middle (or with bytes after the value) is unreadable.
    const std::vector<uint8_t> bytes = withVersion(core::Amf(int32_t(2))).encodeToBytes();
    testsupport::writeFile(dir.file("cut.amf"), std::string(bytes.begin(), bytes.begin() + bytes.size() / 2));
    EXPECT_EQ(AuthenticationFile::read(dir.file("cut.amf")).status, AuthenticationFile::ReadResult::Unreadable);
    testsupport::writeFile(dir.file("long.amf"), std::string(bytes.begin(), bytes.end()) + "x");
    EXPECT_EQ(AuthenticationFile::read(dir.file("long.amf")).status, AuthenticationFile::ReadResult::Unreadable);
    EXPECT_EQ(AuthenticationFile::read(dir.file("none.amf")).status, AuthenticationFile::ReadResult::Unreadable);

    // Of two names differing in case the first in byte order (upper case).
    core::Amf doc = withVersion(core::Amf(int32_t(2)));
    doc["data"]["cookies"]["SID"] = core::Amf("upper");
    doc["data"]["cookies"]["sid"] = core::Amf("lower");
    doc["gustShardCode"] = core::Amf("s2");
    auto read = AuthenticationFile::read(write(doc));
    ASSERT_EQ(read.account.cookieSet.size(), 1u);
    EXPECT_EQ(read.account.cookieSet.begin()->name, "SID");
    EXPECT_EQ(read.account.cookieSet.begin()->value, "upper");
    EXPECT_EQ(read.account.guestShardCode.value_or(""), "s2");
    EXPECT_FALSE(read.isShardTest);

    struct Flag {
        core::Amf value;
        bool test;
    };
    const Flag flags[] = {{core::Amf("0"), false}, {core::Amf("1"), true}, {core::Amf(int32_t(1)), true},
                          {core::Amf(1.5), true},  {core::Amf(false), false}, {core::Amf::makeArray(), false}};
    for (const auto& f : flags) {
        doc["isShardTest"] = f.value;
        read = AuthenticationFile::read(write(doc));
        ASSERT_TRUE(read.isShardTest);
        EXPECT_EQ(*read.isShardTest, f.test);
    }
}

TEST_F(AuthenticationFileTest, WritesOwnerOnlyAtomicallyAndKeepsTheOldFileOnFailure)
{
    Vesku::Login::Account account;
    account.cookieSet.insert(Vesku::Network::Http::Cookie{"sid", "secret"});
    const std::string file = dir.file("authentication.amf");
    const core::Amf doc = AuthenticationFile::document(account, false);
    // The written document: "cookies" an object, "email" a string even when
    // empty, no test flag, no guest key.
    EXPECT_TRUE(doc["data"]["cookies"].isArray());
    EXPECT_TRUE(doc["data"]["email"].isString());
    EXPECT_FALSE(doc.hasKey("isShardTest"));
    EXPECT_FALSE(doc.hasKey("gustShardCode"));
    EXPECT_TRUE(AuthenticationFile::document(account, true)["isShardTest"].toBool());

    ASSERT_TRUE(AuthenticationFile::write(doc, file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string before = testsupport::readFile(file);

    // The temporary file cannot be made: the old file stays whole.
    ASSERT_EQ(::mkdir((file + ".tmp").c_str(), 0700), 0);
    account.email = "new@t.local";
    EXPECT_FALSE(AuthenticationFile::write(AuthenticationFile::document(account, false), file));
    EXPECT_EQ(testsupport::readFile(file), before);
    ::rmdir((file + ".tmp").c_str());

    // The dump of the log masks every cookie value.
    EXPECT_EQ(AuthenticationFile::masked(doc)["data"]["cookies"]["sid"].toString(), "********");
    EXPECT_EQ(account.describe().find("secret"), std::string::npos);
    EXPECT_TRUE(AuthenticationFile::remove(file));
    EXPECT_FALSE(AuthenticationFile::remove(file));
}

// The controller's reading and writing of its record.
class SavedAccount : public LoginTestScreen {};

TEST_F(SavedAccount, EmptyRecordsAreNotWrittenAndWrongVersionsAreRemoved)
{
    logintest::LogLines log;
    auto frame = buildScreen();
    const std::string file = writable() + "settings/authentication.amf";
    Vesku::Login::Account account;
    account.email = "p@t.local";
    account.cookieSet.insert(Vesku::Network::Http::Cookie{"sid", "saved-secret"});
    frame->setAuthenticationData(account);
    frame->saveAuthentication();
    const std::string saved = testsupport::readFile(file);
    ASSERT_FALSE(saved.empty());

    // Only a guest shard code: nothing is written.
    Vesku::Login::Account guestOnly;
    guestOnly.guestShardCode = "s2";
    frame->setAuthenticationData(guestOnly);
    frame->saveAuthentication();
    EXPECT_EQ(testsupport::readFile(file), saved);

    // A wrong version disappears; a cut file stays.
    ASSERT_TRUE(core::Amf(int32_t(5)).writeToFile(file));
    frame->tryAutoLogin(true);
    EXPECT_FALSE(std::ifstream(file).good());
    testsupport::writeFile(file, saved.substr(0, saved.size() / 2));
    frame->tryAutoLogin(true);
    EXPECT_TRUE(std::ifstream(file).good());

    Vesku::Thread::Dispatcher::instance().runPending();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(log.contains("authentication.amf save EMPTY"));
    EXPECT_TRUE(log.contains("authentication.amf REMOVE"));
    EXPECT_TRUE(log.contains("authentication.amf load DUMP STATUS"));
    EXPECT_FALSE(log.contains("saved-secret"));
}

} // namespace
