// The list of intro videos that the next start plays before any table is
// downloaded.

#include "data/World.h"

#include "core/Amf.h"
#include "data/WorldData.h"
#include "resources/BundleFiles.h"

// Storing "introVideos" writes the desktop video of every record, ascending
// id, as one AMF3 array to the intro video file; an empty table writes an
// empty array. A failed write leaves the older file.
void World::tableStored(const AmfLongMap<IntroVideo>& table)
{
    core::Amf list = core::Amf::makeArray();
    for (const auto& entry : table)
        list.push_back(core::Amf(entry.second.videoDesktop()));
    list.writeToFile(introVideoListPath());
}
