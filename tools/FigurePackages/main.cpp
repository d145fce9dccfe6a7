// Writes the figure packages of the bundle below the given root, the same
// bytes on every run. Usage: FigurePackages <bundle root> [seed]
#include "ArenaPackages.h"
#include "FigurePackages.h"
#include "FrameVideos.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

bool makeParents(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string dir = path.substr(0, slash);
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool writeAll(const std::string& root, const std::vector<figures::FigureFile>& files)
{
    for (const figures::FigureFile& f : files) {
        const std::string path = root + "/" + f.path;
        FILE* out = makeParents(path) ? std::fopen(path.c_str(), "wb") : nullptr;
        if (!out || std::fwrite(f.data.data(), 1, f.data.size(), out) != f.data.size()) {
            std::fprintf(stderr, "FigurePackages: cannot write %s\n", path.c_str());
            if (out)
                std::fclose(out);
            return false;
        }
        std::fclose(out);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: FigurePackages <bundle root> [seed]\n");
        return 2;
    }
    const std::string root = argv[1];
    const uint32_t seed = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : figures::kBundleSeed;
    // One call per family of files.
    bool ok = writeAll(root, figures::skeletonBundleFiles(seed));
    ok = ok && writeAll(root, figures::frameVideoBundleFiles(seed));
    ok = ok && writeAll(root, figures::arenaBundleFiles(seed));
    return ok ? 0 : 1;
}
