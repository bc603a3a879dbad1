#pragma once

#include "tests/damage/Dice.h"

#include <filesystem>
#include <span>
#include <string>

class Sandbox;

// A kind of file that the game reads: where to find real ones, how to spoil them, and how to put one to work.
struct Format {
    // What must be running for `use`.
    enum class Needs { Nothing, Display, Ears };

    const char* name;
    const char* pattern; // for `Sandbox::Files`
    std::string (*damage)(const std::string& intact, Dice& dice);
    // Loads the file as the game does and works whatever comes of it. False if the loader plainly did not get
    // all of it.
    bool (*use)(const std::filesystem::path& file, Dice& dice);
    Needs needs;
    int damagedFiles; // in one run
};

std::span<const Format> AllFormats();

// Adds the formats that are not among the baked files: an archive of some of those, and the first records.
void AddArchiveAndRecords(const Sandbox& sandbox);

// Cuts the music short and puts the smallest picture in the place of all the others. Decoding those is
// most of what a change of scene costs, and nothing in the game depends on what they show.
void ShrinkMusicAndPictures(const Sandbox& sandbox);
