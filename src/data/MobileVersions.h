#pragma once

#include "data/AmfRecord.h"

// Client versions and download addresses per platform (static table
// "mobileVersions", one record). Every field is a text, also where the file
// gives a number: 3.9 reads "3.9000", 4 reads "4".
#define MOBILE_VERSIONS_FIELDS(F)                       \
    F(0, "iosMin", std::string, iosMin)                 \
    F(1, "iosCurrent", std::string, iosCurrent)         \
    F(2, "androidMin", std::string, androidMin)         \
    F(3, "androidCurrent", std::string, androidCurrent) \
    F(4, "amazonMin", std::string, amazonMin)           \
    F(5, "amazonCurrent", std::string, amazonCurrent)   \
    F(6, "iosURL", std::string, iosURL)                 \
    F(7, "amazonURL", std::string, amazonURL)           \
    F(8, "androidURL", std::string, androidURL)         \
    F(9, "clientMin", std::string, clientMin)           \
    F(10, "clientCurrent", std::string, clientCurrent)  \
    F(11, "clientURL", std::string, clientURL)

class MobileVersions {
    AMF_RECORD(MobileVersions, MOBILE_VERSIONS_FIELDS)
};
AMF_RECORD_READER(MobileVersions, readMobileVersions)
