/*
 * Runs queued recipes on a pool of threads and writes what they make below one folder. Add wraps a
 * single-file recipe as a batch that ends in Put, so Bake knows only one kind. The threads take
 * recipes by a shared counter, and a mutex guards the progress and the failure text.
 */
#include "tools/bake/kit/Oven.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace bake {

namespace {

// A terminal gets one line that counts up; a log gets a line for each quarter.
void ShowProgress(size_t done, size_t total, std::string_view name)
{
    if (isatty(STDOUT_FILENO))
        fmt::print("\r\033[K  {}/{} {}{}", done, total, name, done == total ? "\n" : "");
    else if (done * 4 / total != (done - 1) * 4 / total)
        fmt::print("  {}/{}\n", done, total);
    std::fflush(stdout);
}

} // namespace

void Oven::Add(const std::string& path, std::function<Bytes()> recipe)
{
    // The recipe holds `this`, so the oven must stay where it is until it has baked.
    AddBatch(path, [this, path, recipe = std::move(recipe)] { Put(path, recipe()); });
}

void Oven::AddBatch(std::string name, std::function<void()> recipe)
{
    recipes.push_back({std::move(name), std::move(recipe)});
}

void Oven::Put(const std::string& path, std::string_view bytes) const
{
    WriteFile(folder / path, bytes);
}

void Oven::Bake(std::string_view word)
{
    // This drops the other recipes for good, so a later Bake sees only what is left. An empty word
    // keeps them all.
    std::erase_if(recipes, [&](const Recipe& recipe) { return recipe.name.find(word) == std::string::npos; });
    std::filesystem::create_directories(folder);

    std::atomic<size_t> next = 0;
    std::mutex mutex;
    size_t done = 0;
    std::string failure;
    const auto work = [&] {
        for (size_t i = next++; i < recipes.size(); i = next++) {
            try {
                recipes[i].run();
                const std::lock_guard lock(mutex);
                ShowProgress(++done, recipes.size(), recipes[i].name);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                failure = fmt::format("{}: {}", recipes[i].name, error.what());
                // Stops new recipes from starting; those under way still finish. If several fail,
                // the last one is reported.
                next = recipes.size();
            }
        }
    };
    {
        // The core count may be reported as 0. Leaving this block joins the threads, so `failure`
        // can be read below without the lock.
        std::vector<std::jthread> cooks(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& cook : cooks)
            cook = std::jthread(work);
    }
    if (!failure.empty())
        throw std::runtime_error(failure);
}

} // namespace bake
