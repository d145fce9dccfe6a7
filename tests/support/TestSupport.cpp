#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {
std::string envOr(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}
} // namespace

std::string sourceDir() { return envOr("TARVENOR_SOURCE_DIR", TARVENOR_TEST_SOURCE_DIR); }
std::string binaryDir() { return envOr("TARVENOR_BINARY_DIR", TARVENOR_TEST_BINARY_DIR); }

TempDir::TempDir()
{
    auto p = boost::filesystem::temp_directory_path() /
             boost::filesystem::unique_path("tarvenor-test-%%%%-%%%%-%%%%");
    boost::filesystem::create_directories(p);
    path_ = p.string();
}

TempDir::~TempDir()
{
    boost::system::error_code ec;
    boost::filesystem::remove_all(path_, ec);
}

std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace testsupport
