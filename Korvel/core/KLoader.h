#pragma once

#include "Korvel/core/KStatus.h"

#include <memory>
#include <string_view>

class CKGameObject;

// The one door to the game's file formats. Each reader is written beside the thing it builds, on that
// thing's floor. A file that is missing or broken is logged and gives a failure or null.
class CKLoader {
public:
    // core/
    static Status ReadSettings(std::string_view path);
    static Status WriteSettings(std::string_view path);
    static Status LoadStrings();

    // scene/; names are relative to the folder "Objects".
    static std::unique_ptr<CKGameObject> LoadObject(std::string_view fileName);
    static std::unique_ptr<CKGameObject> LoadMesh(std::string_view fileName);
};
