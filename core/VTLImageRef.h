// One row of the level catalogue "FileRef/imageref": a level number and the picture it shows.
#pragma once

#include <string>

#include "engine/io/JsonRecord.h"

struct VTLImageRef {
    int level = 0;
    // The picture's base name: the sprites imgNameRef + "a" (top) and + "b" (bottom), and the
    // imageId of the picture's marker row.
    std::string imgNameRef;
    // The picture's source: credit line and thumbnail folder.
    std::string imgSource;
};
SW_JSON_RECORD(VTLImageRef, level, imgNameRef, imgSource)
