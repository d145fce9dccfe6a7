#include "app/LogMask.h"

#include "core/Amf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LogMask, SecretNames)
{
    for (const char* name : {"password", "token", "resetCode", "key", "mobileToken", "bugReportToken",
                             "newPassword", "PASSWORD", "Token", "oldpassword2", "setCookie[account]",
                             "SETCOOKIE[user]", "setcookie[other]"})
        EXPECT_TRUE(Vesku::Log::isSecretKey(name)) << name;
    for (const char* name : {"login", "keyboard", "tokens", "nick", "", "seq"})
        EXPECT_FALSE(Vesku::Log::isSecretKey(name)) << name;
    EXPECT_EQ(Vesku::Log::maskValue("password", "hunter2"), "********");
    EXPECT_EQ(Vesku::Log::maskValue("login", "alice"), "alice");
}

TEST(LogMask, AmfMembersAtAnyDepth)
{
    core::Amf command;
    command["cmd"] = "enter";
    command["key"] = "s3cr3t-key";
    command["args"]["password"] = int32_t(1234);
    command["args"]["nick"] = "alice";
    core::Amf item;
    item["mobileToken"] = "abc";
    item["id"] = int32_t(7);
    command["list"].push_back(item);
    command["setCookie[account]"] = "acc-cookie";
    command["args"]["SetCookie[user]"] = "user-cookie";

    const core::Amf masked = Vesku::Log::maskSecrets(command);
    EXPECT_EQ(masked["key"], core::Amf("********"));
    EXPECT_EQ(masked["args"]["password"], core::Amf("********"));
    EXPECT_EQ(masked["args"]["nick"], core::Amf("alice"));
    EXPECT_EQ(masked["list"].at(0)["mobileToken"], core::Amf("********"));
    EXPECT_EQ(masked["list"].at(0)["id"], core::Amf(int32_t(7)));
    EXPECT_EQ(masked["cmd"], core::Amf("enter"));
    // The original is untouched; its dump has the secret, the masked one not.
    EXPECT_EQ(command["key"], core::Amf("s3cr3t-key"));
    EXPECT_EQ(masked.dump().find("s3cr3t"), std::string::npos);
    EXPECT_EQ(masked.dump().find("1234"), std::string::npos);
    EXPECT_EQ(masked.dump().find("cookie\""), std::string::npos);
    EXPECT_EQ(masked["setCookie[account]"], core::Amf("********"));
}

TEST(LogMask, CommandLineToken)
{
    struct Case {
        const char* line;
        const char* masked;
    };
    const Case cases[] = {
        {"Tarvenor token=abc;lang=en", "Tarvenor token=********;lang=en"},
        {"Tarvenor token=abc lang=en", "Tarvenor token=********"},     // the token runs to the end
        {"Tarvenor -fullscreen", "Tarvenor -fullscreen"},
        {"a token=x\nb token=y", "a token=********\nb token=********"},
        {"token=", "token=********"},
        // Any letter case, and the account and user cookies.
        {"Tarvenor TOKEN=abc;Token=def\n", "Tarvenor TOKEN=********;Token=********\n"},
        {"Tarvenor --account=acc1 --user=u2,--w=800", "Tarvenor --account=******** --user=********,--w=800"},
        {"Tarvenor --ACCOUNT=acc1;--User=u2\n", "Tarvenor --ACCOUNT=********;--User=********\n"},
        {"--game_domain=x --w=1", "--game_domain=x --w=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vesku::Log::maskCommandLine(c.line), c.masked) << c.line;
}

TEST(LogMask, UndecodableBodiesShowSizeAndOnlyAMaskedTextPrefix)
{
    // A cut AMF reply is binary: its size only, none of its bytes.
    core::Amf reply;
    reply["key"] = "enter-key-123";
    reply["setCookie[account]"] = "acc-cookie";
    std::vector<uint8_t> bytes = reply.encodeToBytes();
    bytes.resize(bytes.size() - 3);
    EXPECT_EQ(Vesku::Log::describeUndecodable(bytes.data(), bytes.size()),
              "[" + std::to_string(bytes.size()) + " bytes]");
    struct Case {
        std::string body;
        std::string logged;
    };
    const Case cases[] = {
        {"", "[0 bytes]"},
        {"<html>502 Bad Gateway</html>", "[28 bytes] <html>502 Bad Gateway</html>"},
        {"token=abc&Password=x&nick=y", "[27 bytes] token=********&Password=********&nick=y"},
        {"Set-Cookie: account=abc; path=/\r\nKEY: v", "[39 bytes] Set-Cookie: ********\r\nKEY: ********"},
        {"{\"mobileToken\":\"t1\",\"a\":1}", "[26 bytes] {\"mobileToken\":\"********\",\"a\":1}"},
        {std::string(200, 'a'), "[200 bytes] " + std::string(128, 'a') + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vesku::Log::describeUndecodable(reinterpret_cast<const uint8_t*>(c.body.data()), c.body.size()),
                  c.logged)
            << c.body;
}

TEST(LogMask, TypedTextOnlyByLength)
{
    EXPECT_EQ(Vesku::Log::describeTypedText("пароль"), "[12 bytes]");
    EXPECT_EQ(Vesku::Log::describeTypedText(""), "[0 bytes]");
}

} // namespace
