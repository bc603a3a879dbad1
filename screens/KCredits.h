#pragma once

#include "screens/KMenuScreen.h"

#include <optional>

struct CKRecord {
    std::string name;
    int score;
};

// The table of the ten best scores, where the player types a name for a new one. It also owns the records
// file, which keeps the table and the number of open missions between runs.
class CKCredits final : public CKMenuScreen {
public:
    CKCredits() : CKMenuScreen("credits.int", Shimmer::Delayed) {}

    // Reads the file, after writing a first one if there is none that can be read.
    Status Init() override;
    Status Update(float dt) override;

    // 0 for an empty table.
    int LowestScore() const { return records.empty() ? 0 : records.back().score; }
    // Ranks the score. If that puts it on view, the pointer goes away until Enter or Esc ends its name.
    void AddScore(int score);
    // Writes the file if missions have been opened since it was read or written.
    void SaveProgress();

private:
    void LoadRecords();
    bool ReadRecords();
    void SaveRecords();
    void FillTable();
    void UpdateEntry(float dt);
    void FinishEntry();
    void OnClick(std::string_view control) override;

    std::vector<CKRecord> records; // best first
    int savedLevelsUnlocked = 0;

    std::vector<CKTextElement> nameColumn;
    std::vector<CKTextElement> scoreColumn;

    std::optional<size_t> entryIndex; // the row whose name is being typed
    float blinkTimer = 0.0f;
};
