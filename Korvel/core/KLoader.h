#pragma once

#include "Korvel/core/KStatus.h"

#include <memory>
#include <string_view>
#include <vector>

class CKFont;
class CKGameObject;
class CKInterface;
struct CKFlareElement;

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
    // Those two read a file only once, even one that fails, until the renderer calls this from
    // `ReleaseStaticBuffers`.
    static void ForgetObjectFiles();

    // interface/; a layout that is missing gives a screen with nothing on it.
    static std::unique_ptr<CKInterface> LoadInterface(std::string_view fileName);
    static std::unique_ptr<CKFont> LoadFont(std::string_view fileName, std::string_view textureName,
                                            std::string_view effectName, int spacing);
    static Status LoadFlareTable(std::string_view fileName, std::vector<CKFlareElement>& flares);
};
