#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The checkout's root, for fixtures kept in the tree.
std::string sourceDir();
// The build tree, for resources and fixtures generated at build time.
std::string binaryDir();

// A fresh folder below the system's temporary folder, removed with everything
// in it when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
// The file's lines, without their line ends.
std::vector<std::string> readLines(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

} // namespace testsupport
