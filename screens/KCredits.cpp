/*
 * Keeps the high scores, shows them as a table and lets the player type a name for a new one. Init
 * loads the file, or writes a default one and reads that back, and sorts the records. AddScore
 * puts a nameless record in its place and sets entryIndex; while that is set and the page is
 * shown, Update feeds typed characters into the record, until FinishEntry saves the file. The file
 * also holds the count of open missions, so loading the scores sets settings.levelsUnlocked, and
 * SaveProgress writes the file when that count has grown.
 */
#include "screens/KCredits.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/messages/KInputMessages.h"
#include "screens/KScreenNames.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

constexpr std::string_view kRecordsFile = "records.dat";
constexpr size_t kRows = 10;
constexpr size_t kLongestName = 16;
constexpr float kBlinkPeriod = 1.0f;

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

bool CompareRecords(const CKRecord& a, const CKRecord& b)
{
    return a.score > b.score;
}

bool FitsInName(int code)
{
    return code == ' ' || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

std::string NameCell(size_t index, std::string_view name, std::string_view caret = {})
{
    return fmt::format("{:02}. {}{}", index + 1, name, caret);
}

// The count of open missions, then a name and a score for each row.
void WriteRecords(int levelsUnlocked, std::span<const CKRecord> records)
{
    CKFileWriter file(EnginePath(kRecordsFile), Storage::Scrambled);
    file.WriteInt(levelsUnlocked);
    for (const CKRecord& record : records.first(std::min(records.size(), kRows))) {
        file.WriteString(record.name);
        file.WriteInt(record.score);
    }
    Report(file.Save());
}

void WriteFirstRecords()
{
    std::vector<CKRecord> records;
    // Ten rows, from 1000 down to 100.
    for (int score = 1000; score > 0; score -= 100)
        records.push_back({stringTable["player"], score});
    WriteRecords(CKSettings().levelsUnlocked, records);
}

} // namespace

Status CKCredits::Init()
{
    const Status status = CKMenuScreen::Init();
    nameColumn = ElementRow<CKTextElement>(*this, "save", kRows);
    scoreColumn = ElementRow<CKTextElement>(*this, "rec", kRows);
    LoadRecords();
    return status;
}

void CKCredits::LoadRecords()
{
    // A failed read returns before it adds a record, so the default rows do not mix with half of a
    // bad file.
    if (!ReadRecords()) {
        WriteFirstRecords();
        ReadRecords();
    }
    savedLevelsUnlocked = settings.levelsUnlocked;
    // AddScore searches with upper_bound, which needs this order. Equal scores stay as they stood
    // in the file.
    std::ranges::stable_sort(records, CompareRecords);
    FillTable();
}

// Of a file that is cut short, the whole records are kept.
bool CKCredits::ReadRecords()
{
    CKFileReader file(EnginePath(kRecordsFile), Storage::Scrambled);
    if (Failed(file.Load()))
        return false;
    const int levelsUnlocked = file.ReadInt();
    if (file.Overrun())
        return false;

    settings.levelsUnlocked = levelsUnlocked;
    while (file.Remaining() > 0) {
        // The braces matter: they fix the order of the reads, name before score, which parentheses
        // would not.
        CKRecord record{file.ReadString(), file.ReadInt()};
        if (file.Overrun())
            break;
        records.push_back(std::move(record));
    }
    return true;
}

void CKCredits::SaveRecords()
{
    WriteRecords(settings.levelsUnlocked, records);
    savedLevelsUnlocked = settings.levelsUnlocked;
}

void CKCredits::SaveProgress()
{
    if (settings.levelsUnlocked > savedLevelsUnlocked)
        SaveRecords();
}

void CKCredits::FillTable()
{
    for (size_t i = 0; i < std::min(records.size(), kRows); ++i) {
        nameColumn[i].SetText(NameCell(i, records[i].name));
        scoreColumn[i].SetText(fmt::format("{:05}", records[i].score));
    }
}

void CKCredits::AddScore(int score)
{
    const CKRecord record{"", score};
    // A tie goes below the older record. In the default table a score of 500 gets index 6, while a
    // score of 100 gets index 10, is dropped at once and asks for no name.
    const size_t index = std::ranges::upper_bound(records, record, CompareRecords) - records.begin();
    records.insert(records.begin() + static_cast<ptrdiff_t>(index), record);
    if (records.size() > kRows)
        records.pop_back();

    if (index < kRows) {
        entryIndex = index;
        SetCursor("hidden");
    }
    FillTable();
}

Status CKCredits::Update(float dt)
{
    if (IsShown() && entryIndex)
        UpdateEntry(dt);
    return CKMenuScreen::Update(dt);
}

void CKCredits::UpdateEntry(float dt)
{
    blinkTimer += dt;
    if (blinkTimer > kBlinkPeriod)
        blinkTimer = 0.0f;

    std::string& name = records[*entryIndex].name;
    for (const TypedCharacter& typed : TypedCharacter::Posted()) {
        if (typed.code == kEnter || typed.code == kEscape) {
            // This clears entryIndex, so the return is needed: the end of this method would
            // dereference an empty optional.
            FinishEntry();
            return;
        }
        if (typed.code == kBackspace && !name.empty())
            name.pop_back();
        else if (FitsInName(typed.code) && name.size() < kLongestName)
            name += static_cast<char>(typed.code);
    }
    nameColumn[*entryIndex].SetText(NameCell(*entryIndex, name, blinkTimer < kBlinkPeriod / 2 ? "_" : ""));
}

void CKCredits::FinishEntry()
{
    entryIndex.reset();
    FillTable();
    SaveRecords();
    SetCursor("normal");
}

void CKCredits::OnClick(std::string_view control)
{
    if (control == "menu")
        GoTo(kMainMenuScreen);
}
