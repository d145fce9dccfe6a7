#include "app/LogMask.h"

#include "core/Amf.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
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

// The log text masked while it is written is, byte for byte, the text of
// the masked copy, the cut included.
TEST(LogMask, MaskedLogTextIsTheTextOfTheMaskedCopy)
{
    const auto object = [](std::initializer_list<std::pair<const char*, core::Amf>> members) {
        core::Amf o = core::Amf::makeArray();
        for (const auto& m : members)
            o[m.first] = m.second;
        return o;
    };
    core::Amf list = core::Amf::makeArray();
    list.push_back(object({{"mobileToken", core::Amf("abc")}, {"id", core::Amf(int32_t(7))}}));
    list.push_back(core::Amf("password"));
    list["key"] = object({{"inner", core::Amf("x")}});
    core::Amf deep = object({{"Password2", core::Amf("p")}});
    for (int i = 0; i < 12; ++i)
        deep = object({{"next", deep}, {"TOKEN", core::Amf(double(i))}});
    core::Amf big = core::Amf::makeArray();
    for (int i = 0; i < 400; ++i)
        big[("k" + std::to_string(i)).c_str()] =
            object({{"resetCode", core::Amf("r")}, {"text", core::Amf(std::string(20, 'a'))}});
    const uint8_t raw[] = {1, 2, 3};
    const core::Amf bytes = core::Amf::makeBytes(raw, sizeof raw);
    struct Case {
        const char* what;
        core::Amf value;
    };
    const Case cases[] = {
        {"scalar", core::Amf("password")},
        {"undefined", core::Amf()},
        {"flat", object({{"cmd", core::Amf("enter")}, {"key", core::Amf("s3cr3t")}, {"seq", core::Amf(int32_t(3))}})},
        {"secret names in any case",
         object({{"newPassword", core::Amf(int32_t(1))}, {"SETCOOKIE[user]", core::Amf("u")},
                 {"bugReportToken", core::Amf(true)}, {"keyboard", core::Amf("k")}, {"tokens", core::Amf("t")}})},
        {"secret holding an object", object({{"token", object({{"a", core::Amf("b")}})}, {"b", bytes}, {"d", core::Amf::makeDate(1.5e12)}})},
        {"members and elements", object({{"list", list}, {"empty", core::Amf::makeArray()}})},
        {"deep", deep},
        {"long", big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Vesku::Log::maskedLogText(c.value), Vesku::Log::maskSecrets(c.value).logText());
        for (size_t cap : {size_t(0), size_t(5), size_t(40), size_t(64), size_t(333), size_t(4096)})
            EXPECT_EQ(Vesku::Log::maskedLogText(c.value, cap), Vesku::Log::maskSecrets(c.value).logText(cap))
                << cap;
    }
    EXPECT_EQ(Vesku::Log::maskedLogText(object({{"key", core::Amf("s3cr3t")}})).find("s3cr3t"), std::string::npos);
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
