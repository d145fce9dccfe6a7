#include "network/NetworkError.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace Vesku::Network;

TEST(NetworkError, MessagesByCategoryAndNumber)
{
    struct Case {
        const std::error_category& category;
        int number;
        const char* message;
    };
    const Case cases[] = {
        {httpCategory(), 404, "not found"},
        {httpCategory(), 406, "client error"},
        {httpCategory(), 418, "client error"},
        {httpCategory(), 409, "confilct"},
        {httpCategory(), 599, "server error"},
        {httpCategory(), 503, "service unavailable"},
        {httpCategory(), 302, "not an error"},
        {networkCategory(), 5, "Unknown error"},
        {networkCategory(), 6, "Unknown error"},
        {networkCategory(), 1, "Session timed out"},
        {networkCategory(), 4, "Unable to validate SSL certificate"},
        {resourceCategory(), 1, "Read file error"},
        {resourceCategory(), 2, "Write file error"},
        {resourceCategory(), 3, "File too large"},
        {resourceCategory(), 7, "Unknown error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.category.message(c.number), c.message) << c.category.name() << " " << c.number;
    EXPECT_EQ(curlEasyCategory().message(28), curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    EXPECT_EQ(curlMultiCategory().message(CURLM_BAD_HANDLE), curl_multi_strerror(CURLM_BAD_HANDLE));
}

TEST(NetworkError, NamesAndConditions)
{
    EXPECT_STREQ(networkCategory().name(), "network-error");
    EXPECT_STREQ(curlEasyCategory().name(), "easy-error");
    EXPECT_STREQ(curlMultiCategory().name(), "multi-error");
    EXPECT_STREQ(httpCategory().name(), "http-error");
    EXPECT_STREQ(resourceCategory().name(), "resource-error");

    // A status below 400 is no error at all.
    EXPECT_FALSE(httpCategory().default_error_condition(200));
    EXPECT_FALSE(makeHttpError(304));
    EXPECT_EQ(makeHttpError(404), std::error_condition(404, httpCategory()));
    EXPECT_EQ(makeNetworkError(5), std::error_condition(5, networkCategory()));
    EXPECT_NE(makeNetworkError(5), std::error_condition(5, httpCategory()));
    EXPECT_NE(makeNetworkError(5), makeNetworkError(6));
    EXPECT_FALSE(makeCurlEasyError(0));
    // The time-out of the keep-alive and the downloaders is the platform's.
    EXPECT_EQ(std::make_error_condition(std::errc::timed_out).value(), ETIMEDOUT);
}

TEST(NetworkError, ExceptionsCarryTheirText)
{
    try {
        throw CurlException("Unable to create curl easy handle");
    } catch (const NetworkException& e) {
        EXPECT_STREQ(e.what(), "Unable to create curl easy handle");
    }
    EXPECT_THROW(throw SessionException("x"), std::runtime_error);
}
