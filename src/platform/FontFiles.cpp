#include "platform/FontFiles.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fontfiles_detail {

struct FontChoice {
    const char* name;
    std::vector<const char*> files; // below the font folder, best first
};

// "Arial Unicode" carries the CJK texts: WenQuanYi covers Chinese, Japanese
// and Korean as well as Latin and Cyrillic. "Zapfino" is a decorative face;
// an italic serif is the nearest free substitute.
const std::vector<FontChoice>& choices()
{
    static const std::vector<FontChoice> table = {
        {"Arial Unicode",
         {"truetype/wqy/wqy-microhei.ttc", "truetype/wqy/wqy-zenhei.ttc",
          "opentype/noto/NotoSansCJK-Regular.ttc", "truetype/dejavu/DejaVuSans.ttf"}},
        {"Zapfino",
         {"truetype/dejavu/DejaVuSerif-Italic.ttf", "truetype/dejavu/DejaVuSerif.ttf",
          "truetype/dejavu/DejaVuSans.ttf"}},
    };
    return table;
}

const char* const defaultFont = "truetype/dejavu/DejaVuSans.ttf";

bool isFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A name is only ever a file name: no folders, nothing hidden.
bool isPlainFontName(const std::string& name)
{
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string findFile(const std::string& folder, const std::string& fileName, int depth)
{
    if (depth > 4)
        return std::string();
    std::string candidate = folder + "/" + fileName;
    if (isFile(candidate))
        return candidate;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return std::string();
    std::vector<std::string> subfolders;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        std::string path = folder + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            subfolders.push_back(path);
    }
    closedir(dir);
    std::sort(subfolders.begin(), subfolders.end());
    for (const auto& sub : subfolders) {
        std::string found = findFile(sub, fileName, depth + 1);
        if (!found.empty())
            return found;
    }
    return std::string();
}

std::string lookUp(const std::string& name, const std::string& fontFolder)
{
    for (const auto& choice : choices()) {
        if (name != choice.name)
            continue;
        for (const char* file : choice.files) {
            std::string path = fontFolder + "/" + file;
            if (isFile(path))
                return path;
        }
    }
    if (isPlainFontName(name)) {
        std::string found = findFile(fontFolder, name + ".ttf", 0);
        if (!found.empty())
            return found;
    }
    std::string fallback = fontFolder + "/" + defaultFont;
    return isFile(fallback) ? fallback : std::string();
}

} // namespace fontfiles_detail

std::string trueTypeFontPath(const std::string& name, const std::string& fontFolder)
{
    // Labels open their font at every operation; the folder walk runs once
    // per name.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, std::string> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto key = std::make_pair(fontFolder, name);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    std::string path = fontfiles_detail::lookUp(name, fontFolder);
    cache.emplace(key, path);
    return path;
}

} // namespace platform
