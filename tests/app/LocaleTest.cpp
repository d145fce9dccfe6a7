#include "app/Locale.h"

#include "core/Amf.h"
#include "core/MD5.h"
#include "data/AmfRecord.h"
#include "data/World.h"
#include "engine/CCFileData.h"
#include "engine/CCFileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// Sets the locale variables for one test and restores them after.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(name);
            saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(name);
        }
        setLanguageArgument("");
        World::instance().setTranslation({});
        World::instance().setLanguageOverride(std::nullopt);
    }
    void TearDown() override
    {
        for (const auto& s : saved_) {
            if (s.second)
                setenv(s.first.c_str(), s.second->c_str(), 1);
            else
                unsetenv(s.first.c_str());
        }
        setLanguageArgument("");
        World::instance().setTranslation({});
        World::instance().setLanguageOverride(std::nullopt);
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(LocaleTest, ClientAndLocaleLanguage)
{
    struct Case {
        const char* option;
        const char* lang;
        const char* client;
        const char* locale;
        bool cjk;
    };
    const Case cases[] = {
        {"de", "fr_FR.UTF-8", "de", "de", false}, // the option wins
        {"", "fr_FR.UTF-8", "fr", "en", false},
        {"", "ja_JP.UTF-8", "ja", "ja", true},
        {"", "zh_CN.UTF-8", "zh", "en", false},   // the program's Chinese is "ch"
        {"ch", "", "ch", "en", true},
        {"ko_KR", "", "ko_KR", "en", false},      // only exact two-letter codes
        {"", "C.UTF-8", "en", "en", false},
        {"", "", "en", "en", false},
        {"RU", "", "RU", "en", false},            // case-sensitive
    };
    for (const auto& c : cases) {
        setLanguageArgument(c.option);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(getClientLanguage(), c.client) << c.option << "/" << c.lang;
        EXPECT_EQ(getLocaleLanguage(), c.locale) << c.option << "/" << c.lang;
        EXPECT_EQ(isCjkLanguage(), c.cjk) << c.option << "/" << c.lang;
    }
}

TEST_F(LocaleTest, LocalePathFollowsTheOverride)
{
    setLanguageArgument("de");
    EXPECT_EQ(getLocalePath("logo.png"), "static/data/locale_de/logo.png");
    World::instance().setLanguageOverride(std::string("ru"));
    EXPECT_EQ(getLocalePath("logo.png"), "static/data/locale_ru/logo.png");
}

TEST_F(LocaleTest, LocalizeTextLooksUpTheDigest)
{
    World::instance().setTranslation({
        {md5Hex("Привет"), "Hello"},
        {md5Hex("Пусто"), ""},                 // an empty translation is a translation
        {md5Hex("こんにちは"), "안녕하세요"},
    });
    EXPECT_EQ(localizeText(std::string("Привет")), "Hello");
    EXPECT_EQ(localizeText(std::string("Пусто")), "");
    EXPECT_EQ(localizeText(std::string("こんにちは")), "안녕하세요");
    EXPECT_EQ(localizeText(std::string("Нет перевода")), "Нет перевода");
    EXPECT_EQ(localizeText(std::string()), "");

    const std::string source = "Привет";
    EXPECT_EQ(localizeText(source), "Hello");
    std::string moved = "Нет перевода";
    EXPECT_EQ(localizeText(std::move(moved)), "Нет перевода");
}

// A system without a translation of its own (a "C" locale reads as "en",
// another language falls back to "en") shows the Russian texts as they are,
// through the shipped digest-keyed table.
TEST_F(LocaleTest, ShippedTranslationShowsTheRussianTextsUnmarked)
{
    const std::string oldRoot = cocos2d::getResourceRoot();
    cocos2d::setResourceRoot(testsupport::binaryDir());
    for (const char* locale : {"C.UTF-8", "POSIX", "en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}) {
        setenv("LC_ALL", locale, 1);
        const std::string file = World::translationFileAtStart(getClientLanguage());
        ASSERT_FALSE(file.empty()) << locale;
        const cocos2d::CCFileData bytes = cocos2d::readFileData(file);
        core::Amf value;
        ASSERT_EQ(value.decode(bytes.getBytes(), int32_t(bytes.getSize())), int32_t(bytes.getSize())) << locale;
        const AmfMap<std::string> table = readAmfMap<std::string>(value);
        ASSERT_FALSE(table.empty()) << locale;
        for (const auto& entry : table)
            EXPECT_EQ(md5Hex(entry.second), entry.first) << locale << ": " << entry.second;
        World::instance().setTranslation(table);
        for (const char* text : {"Загрузка", "Образуется твердь", "Обновить"})
            EXPECT_EQ(localizeText(std::string(text)), text) << locale;
    }
    cocos2d::setResourceRoot(oldRoot);
}

TEST_F(LocaleTest, FormatDateTime)
{
    struct Case {
        const char* format;
        double seconds;
        const char* expected;
    };
    const Case cases[] = {
        {"%d.%m.%Y %H:%M", 0, "01.01.1970 00:00"},
        {"%d.%m.%Y %H:%M", -1, "31.12.1969 23:59"},
        {"%H:%M:%S", 59.9, "00:00:59"},
        {"%H:%M:%S", -0.5, "00:00:00"},                      // truncated toward zero
        {"%Y-%m-%d", 1700000000, "2023-11-14"},
        {"%Y-%m-%d %H:%M:%S", 4102444800.0, "2100-01-01 00:00:00"}, // beyond 32-bit seconds
        {"%d %b %B %a %A", 0, "01 янв январь чт четверг"},      // 1970-01-01 was a Thursday
        {"%a %A", 3 * 86400, "вс воскресенье"},                   // Sunday
        {"%a %A", 4 * 86400, "пн понедельник"},                   // Monday
        {"%Y", 1e300, ""},                                    // beyond the calendar
        {"%Y", std::nan(""), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDateTime(c.format, c.seconds), c.expected) << c.format << " " << c.seconds;
}

TEST_F(LocaleTest, FormatDateTimeTranslatesNames)
{
    World::instance().setTranslation({
        {md5Hex("янв"), "Jan"},
        {md5Hex("январь"), "January"},
        {md5Hex("чт"), "Thu"},
        {md5Hex("четверг"), "Thursday"},
    });
    EXPECT_EQ(formatDateTime("%a %A %d %b %B", 0), "Thu Thursday 01 Jan January");
    EXPECT_EQ(formatDateTime("%b", 31 * 86400), "февр");
}

TEST_F(LocaleTest, ReformatDate)
{
    EXPECT_EQ(reformatDate("%d-%m-%Y", "%Y-%m-%d", "14-11-2023"), "2023-11-14");
    EXPECT_EQ(reformatDate("%d-%m-%Y", "%Y-%m-%d", "31-12-1969"), "1969-12-31");
    EXPECT_EQ(reformatDate("%d-%m-%Y", "%Y-%m-%d", "not a date"), "");
    EXPECT_EQ(reformatDate("%d-%m-%Y", "%Y-%m-%d", ""), "");
}

} // namespace
