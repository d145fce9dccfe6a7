// Parsing a generated 2,000-frame sprite-frame property list.

#include "core/XMLNode.h"

#include <benchmark/benchmark.h>

#include <string>

namespace xmlbench {

std::string plist(int frames)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                    "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (int i = 0; i < frames; ++i) {
        const std::string n = std::to_string(i);
        s += "\t\t<key>unit_" + n + ".png</key>\n\t\t<dict>\n"
             "\t\t\t<key>frame</key>\n\t\t\t<string>{{" + n + ",2},{30,40}}</string>\n"
             "\t\t\t<key>offset</key>\n\t\t\t<string>{0,-1}</string>\n"
             "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
             "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{1,0},{30,40}}</string>\n"
             "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{32,42}</string>\n\t\t</dict>\n";
    }
    s += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
         "\t\t<key>textureFileName</key>\n\t\t<string>units.png</string>\n\t</dict>\n</dict>\n</plist>\n";
    return s;
}

void BM_ParsePropertyList2000Frames(benchmark::State& state)
{
    const std::string doc = plist(2000);
    for (auto _ : state) {
        const XMLNode root = XMLNode::parseString(doc.c_str(), "plist");
        if (root.getChildNode("dict").getChildNode(1).nChildNode() != 4000)
            state.SkipWithError("unexpected tree");
        benchmark::DoNotOptimize(root);
    }
    state.counters["bytes"] = double(doc.size());
}
BENCHMARK(BM_ParsePropertyList2000Frames)->Unit(benchmark::kMillisecond);

} // namespace xmlbench
