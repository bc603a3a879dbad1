#pragma once

#include "tools/bake/kit/Bytes.h"

#include <functional>
#include <vector>

namespace bake {

// Collects recipes and bakes them side by side on all cores, in the order given, so the slow ones belong
// first. A recipe shares nothing that changes with any other and draws its luck from seeds of its own, which
// makes two bakes agree to the byte. It fails by throwing.
class Oven {
public:
    explicit Oven(std::filesystem::path folder) : folder(std::move(folder)) {}

    // A recipe for one file. Paths are relative to the engine folder: "Textures/flash.tga".
    void Add(const std::string& path, std::function<Bytes()> recipe);

    // A recipe for files that are made together, each of which it hands to `Put`.
    void AddBatch(std::string name, std::function<void()> recipe);
    void Put(const std::string& path, std::string_view bytes) const;

    // Runs the recipes whose name holds `word`. Throws, with the name and the reason, if one fails.
    void Bake(std::string_view word = {});

private:
    struct Recipe {
        std::string name;
        std::function<void()> run;
    };

    std::filesystem::path folder;
    std::vector<Recipe> recipes;
};

} // namespace bake
