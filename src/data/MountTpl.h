#pragma once

#include "data/AmfRecord.h"

// A mount template.
#define MOUNT_TPL_PROPERTIES(P)                                                      \
    P(0, "id", int32_t, id, Id)                                                      \
    P(1, "title", std::string, title, Title)                                         \
    P(2, "picture", std::string, picture, Picture)                                   \
    P(3, "quality", int32_t, quality, Quality)                                       \
    P(4, "maleFightSwfMobile", std::string, maleFightSwfMobile, MaleFightSwfMobile)  \
    P(5, "maleUISwfMobile", std::string, maleUISwfMobile, MaleUISwfMobile)           \
    P(6, "femaleFightSwfMobile", std::string, femaleFightSwfMobile,                  \
      FemaleFightSwfMobile)                                                          \
    P(7, "femaleUISwfMobile", std::string, femaleUISwfMobile, FemaleUISwfMobile)     \
    P(8, "groupId", int32_t, groupId, GroupId)                                       \
    P(9, "skills", AmfMap<double>, skills, Skills)                                   \
    P(10, "itemTplId", int32_t, itemTplId, ItemTplId)                                \
    P(11, "description", std::string, description, Description)

class MountTpl {
    AMF_PROPERTY_CLASS(MountTpl, MOUNT_TPL_PROPERTIES)
};
AMF_RECORD_READER(MountTpl, readMountTpl)
