/*
 * Reads the command line and either packs folders or bakes one book. Run looks the book up in a
 * table of functions, lets that function fill an Oven with recipes, then bakes them; failures
 * surface as exceptions caught in main.
 */
#include "tools/bake/Books.h"
#include "tools/bake/kit/Pack.h"

#include <fmt/core.h>

#include <map>

namespace {

constexpr std::string_view kUsage = R"(usage:
  bake BOOK FOLDER [WORD]
      Bakes a book (ships, effects, skies, interface, sound) into the emptied folder.
      With WORD, only the recipes whose name holds it, on top of what is there.
  bake pack UNPACKED GAME SOURCE...
      Merges the source folders into one unpacked tree, and makes the game folder from that.
)";

const std::map<std::string, void (*)(bake::Oven&)> kBooks{
    {"ships", bake::AddShipRecipes},  {"effects", bake::AddEffectRecipes},
    {"skies", bake::AddSkyRecipes},   {"interface", bake::AddInterfaceRecipes},
    {"sound", bake::AddSoundRecipes},
};

bool Run(const std::vector<std::string>& words)
{
    if (words.size() >= 4 && words[0] == "pack") {
        bake::Pack({words.begin() + 3, words.end()}, words[1], words[2]);
        return true;
    }
    if ((words.size() == 2 || words.size() == 3) && kBooks.contains(words[0])) {
        // Only a bake of the whole book empties the folder; with WORD the other recipes' results
        // must survive.
        if (words.size() == 2)
            std::filesystem::remove_all(words[1]);
        bake::Oven oven(words[1]);
        kBooks.at(words[0])(oven);
        oven.Bake(words.size() == 3 ? words[2] : "");
        return true;
    }
    fmt::print(stderr, kUsage);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Exit codes: 0 for done, 2 for wrong usage, 1 below for a failure.
        return Run({argv + 1, argv + argc}) ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
}
