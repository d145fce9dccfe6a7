#include "resources/TextCompression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

TEST(TextCompression, RoundTrips)
{
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "строка " + std::to_string(i * 7919 % 1000) + "\n";
    const std::string cases[] = {std::string(), "a", std::string("\0\1\2", 3), big};
    for (const auto& text : cases) {
        const std::string packed = compressString(text);
        EXPECT_EQ(decompressString(packed), text);
    }
    EXPECT_LT(compressString(big).size(), big.size() / 4);
}

TEST(TextCompression, EmptyTextIsAnEightByteZlibStream)
{
    const std::string packed = compressString("");
    ASSERT_EQ(packed.size(), 8u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0xDA); // level 9
}

TEST(TextCompression, BadInputThrows)
{
    const std::string good = compressString("hello, log");
    const std::string cases[] = {
        std::string(),                         // Z_BUF_ERROR
        good.substr(0, good.size() - 3),       // truncated
        "not a zlib stream at all",            // wrong header
    };
    for (const auto& bad : cases) {
        try {
            decompressString(bad);
            ADD_FAILURE() << "no exception for input of " << bad.size() << " bytes";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Exceptoin during zlib decompression: (", 0), 0u)
                << e.what();
        }
    }
    try {
        decompressString("");
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Exceptoin during zlib decompression: (-5) ", 0), 0u);
    }
}

// The deflate state is reused between texts; every text must still come out
// exactly as a fresh level-9 zlib stream, whatever was compressed before it.
TEST(TextCompression, ReusedStateWritesWhatAFreshStreamWrites)
{
    const std::string texts[] = {std::string(5000, 'a') + "tail", "short", "", "short",
                                 "<< CMD: teleport {\n    \"cmd\":\"teleport\",\n}"};
    for (const std::string& text : texts) {
        uLongf size = compressBound(uLong(text.size()));
        std::string fresh(size, '\0');
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(&fresh[0]), &size,
                            reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()), 9),
                  Z_OK);
        fresh.resize(size);
        EXPECT_EQ(compressString(text), fresh) << text.size();
    }
}
