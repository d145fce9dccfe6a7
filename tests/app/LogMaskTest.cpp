#include "app/LogMask.h"

#include "core/Amf.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMask, SecretNames)
{
    for (const char* name : {"password", "token", "resetCode", "key", "mobileToken", "bugReportToken",
                             "newPassword", "PASSWORD", "Token", "oldpassword2"})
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vesku::Log::maskCommandLine(c.line), c.masked) << c.line;
}

TEST(LogMask, TypedTextOnlyByLength)
{
    EXPECT_EQ(Vesku::Log::describeTypedText("пароль"), "[12 bytes]");
    EXPECT_EQ(Vesku::Log::describeTypedText(""), "[0 bytes]");
}

} // namespace
