/*
 * Reads the settings, opens the window and then runs both dialogs from a single loop. Each frame
 * draws the start dialog and, while it exists, the options dialog after it.
 */
#include "launcher/KStartDialog.h"

#include "Korvel/core/KArchive.h"
#include "Korvel/core/KFile.h"
#include "Korvel/core/KLoader.h"

CKStartDialog::CKStartDialog(std::string_view title)
{
    ScanArchives();
    CKLoader::ReadSettings(kSettingsFile);
    dialog = CKDialog::Open(title, {283, 159});
    if (!dialog)
        return;
    // This needs the open window, whose device it asks, and the settings read above, from which it
    // drops what the machine can't do.
    hardware = ProbeHardware();
    dialog->LoadPicture(EnginePath("Textures", "start.tga"));
}

std::optional<StartChoice> CKStartDialog::Frame()
{
    if (!dialog)
        return StartChoice::Failed;

    dialog->BeginFrame();
    dialog->Picture({7, 7, 269, 124});
    const bool start = dialog->Button("Start", {7, 138, 71, 14}, CKDialog::ButtonKind::Default);
    const bool options = dialog->Button("Options", {83, 138, 71, 14});
    const bool exit = dialog->Button("Exit", {206, 138, 70, 14});
    dialog->EndFrame();

    // A choice returns before the options dialog gets its turn.
    if (start || dialog->Accepted())
        return StartChoice::Start;
    if (exit || dialog->Dismissed())
        return StartChoice::Exit;

    // Created anew each time, so it starts from the current settings and not from edits that were
    // cancelled.
    if (options)
        optionsDialog.emplace(*dialog, hardware);
    if (optionsDialog && !optionsDialog->Frame())
        optionsDialog.reset();
    return std::nullopt;
}

StartChoice RunStartDialog(std::string_view title)
{
    CKStartDialog dialog(title);
    for (;;)
        if (const std::optional<StartChoice> choice = dialog.Frame())
            return *choice;
}
