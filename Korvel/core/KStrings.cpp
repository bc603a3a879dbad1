/*
 * Fills `stringTable` from lines of the form "key^text", then sets the level numbers; a failed
 * load returns before the table is touched.
 */
#include "Korvel/core/KStrings.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KText.h"

#include <fmt/core.h>

namespace {

// The mission list shows these numbers whatever the file says.
constexpr int kNumberedLevels = 16;

} // namespace

Status CKLoader::LoadStrings()
{
    CKFileReader file(EnginePath("Korvel.str"));
    if (const Status status = file.Load(); Failed(status))
        return Report(status);

    // A repeated key keeps its last text, and anything behind a second '^' is dropped.
    for (CKTextReader lines(file.GetData()); lines.NextLine();)
        if (const CKFields fields(lines.Line(), '^'); fields.Count() >= 2)
            stringTable[fields.Text(0)] = fields.Text(1);

    // Comes after the file so that these entries win: "level7" becomes "007".
    for (int level = 1; level <= kNumberedLevels; ++level)
        stringTable[fmt::format("level{}", level)] = fmt::format("{:03}", level);
    return Status::Ok;
}
