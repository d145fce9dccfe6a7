// Writes the project's stand-in SWF movies.
//
// Usage: SwfWriter --list
//        SwfWriter --world DIR        the world's location movies below DIR
//        SwfWriter KIND FILE [--cws|--fws] [--cut N]
//
// KIND is a stand-in kind (--list prints them) or "panel:NAME" for a movie
// with one class-linked rectangle NAME. --cws/--fws rewrite the movie with
// or without compression; --cut N keeps its first N bytes (a broken file
// for tests of readers).
#include "SwfMovie.h"
#include "SwfStandIns.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The same movie with its body stored the other way (compressed or not).
std::vector<uint8_t> recompress(const std::vector<uint8_t>& movie, bool compress)
{
    if (movie.size() < 8 || (movie[0] == 'C') == compress)
        return movie;
    std::vector<uint8_t> body;
    if (movie[0] == 'C') {
        const uint32_t length = uint32_t(movie[4]) | uint32_t(movie[5]) << 8 | uint32_t(movie[6]) << 16 |
                                uint32_t(movie[7]) << 24;
        uLongf size = length > 8 ? length - 8 : 0;
        body.resize(size);
        if (uncompress(body.data(), &size, movie.data() + 8, uLong(movie.size() - 8)) != Z_OK)
            return movie;
        body.resize(size);
    } else {
        body = swfwriter::zlibCompress(movie.data() + 8, movie.size() - 8);
    }
    std::vector<uint8_t> out(movie.begin(), movie.begin() + 8);
    out[0] = compress ? 'C' : 'F';
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        for (const std::string& k : swfwriter::standInKinds())
            std::printf("%s\n", k.c_str());
        return 0;
    }
    if (args.size() == 2 && args[0] == "--world") {
        for (const swfwriter::WorldMovie& w : swfwriter::worldMovies()) {
            if (!swfwriter::writeFile(args[1] + "/" + w.path, swfwriter::standInMovie(w.kind))) {
                std::cerr << "SwfWriter: cannot write " << args[1] << "/" << w.path << "\n";
                return 1;
            }
        }
        return 0;
    }
    if (args.size() < 2) {
        std::cerr << "usage: SwfWriter --list | --world DIR | KIND FILE [--cws|--fws] [--cut N]\n";
        return 2;
    }
    std::vector<uint8_t> movie = args[0].compare(0, 6, "panel:") == 0 ? swfwriter::panelMovie(args[0].substr(6))
                                                                     : swfwriter::standInMovie(args[0]);
    if (movie.empty()) {
        std::cerr << "SwfWriter: unknown kind " << args[0] << "\n";
        return 2;
    }
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--cws" || args[i] == "--fws") {
            movie = recompress(movie, args[i] == "--cws");
        } else if (args[i] == "--cut" && i + 1 < args.size()) {
            const unsigned long n = std::strtoul(args[++i].c_str(), nullptr, 10);
            if (n < movie.size())
                movie.resize(n);
        } else {
            std::cerr << "SwfWriter: unknown option " << args[i] << "\n";
            return 2;
        }
    }
    if (!swfwriter::writeFile(args[1], movie)) {
        std::cerr << "SwfWriter: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
