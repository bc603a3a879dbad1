/*
 * Lays out the options and passes each control the member of `options` that it shows and changes.
 * A frame draws everything first and only then decides whether the dialog goes on. The settings
 * themselves stay untouched until `Confirm`, so ending in any other way simply leaves the edited
 * copy behind. All places count from the dialog's corner, not from their group's, so moving a
 * group means moving its contents too.
 */
#include "launcher/KOptionsDialog.h"

CKOptionsDialog::CKOptionsDialog(CKDialog& owner, const CKHardware& hardware)
    : dialog(CKDialog::Open("Options", {337, 274}, &owner)), options(hardware)
{
}

bool CKOptionsDialog::Frame()
{
    // Opening may have failed, and then the dialog counts as ended at once.
    if (!dialog)
        return false;

    dialog->BeginFrame();
    // The presets come before the controls they change, so a click shows in the boxes and lists of
    // the same frame.
    ShowPresets();
    dialog->Group("Advanced Options", {7, 49, 323, 201});
    ShowVideo();
    ShowSpecialEffects();
    ShowControls();
    ShowAudio();
    const bool ok = dialog->Button("OK", {222, 254, 50, 14}, CKDialog::ButtonKind::Default);
    const bool cancel = dialog->Button("Cancel", {280, 254, 50, 14});
    dialog->EndFrame();

    // Enter confirms wherever no control took it, even with the keyboard on a tick box. This has
    // to follow the last control, or a button further down could not claim the key first.
    if (ok || dialog->Accepted()) {
        options.Confirm();
        return false;
    }
    return !cancel && !dialog->Dismissed();
}

void CKOptionsDialog::ShowPresets()
{
    dialog->Group("Simple Options", {7, 7, 323, 37});
    if (dialog->Button("Normal Quality", {16, 19, 98, 17}))
        options.Apply(QualityPreset::Normal);
    if (dialog->Button("Good Quality", {120, 19, 100, 17}))
        options.Apply(QualityPreset::Good);
    if (dialog->Button("Perfect Quality", {225, 19, 98, 17}))
        options.Apply(QualityPreset::Perfect);
}

void CKOptionsDialog::ShowVideo()
{
    dialog->Group("Video", {15, 61, 308, 136});
    dialog->Label("Video Resolution", {21, 72, 50, 18});
    // The height of 76 includes the open list, which may cover the controls below. They are placed
    // by the closed height of 12 alone.
    dialog->DropDown({74, 74, 90, 76}, options.resolution);
    dialog->Label("Anisotropic Filtering", {22, 91, 50, 18});
    dialog->DropDown({73, 92, 90, 76}, options.anisotropy);

    dialog->Group("Fullscreen Special Effects", {21, 109, 143, 42});
    dialog->CheckBox("Bloom", {27, 120, 35, 10}, options.bloom);
    dialog->CheckBox("Motion Blur", {76, 120, 51, 10}, options.radial);
    dialog->Label("Antialiasing", {29, 136, 51, 10});
    // This list is empty when there are no quality levels to choose from, and is then drawn as a
    // bare outline.
    dialog->DropDown({87, 133, 71, 76}, options.antialiasing);

    dialog->Group("Optimization", {21, 154, 144, 36});
    dialog->CheckBox("Low Resolution Textures", {27, 162, 121, 12}, options.lowTex);
    dialog->CheckBox("Compressed Textures (DXT5)", {27, 175, 109, 10}, options.dxt5);
}

void CKOptionsDialog::ShowSpecialEffects()
{
    dialog->Group("Special Effects", {172, 70, 143, 120});
    dialog->CheckBox("Animated Lights", {177, 79, 131, 11}, options.animatedLights);
    dialog->CheckBox("Inversion Tracks", {177, 91, 90, 14}, options.tails);
    dialog->CheckBox("Hard Explosions", {177, 105, 121, 12}, options.gibs);
    dialog->CheckBox("Rocket Tails", {177, 117, 66, 15}, options.rocket);
    dialog->CheckBox("Lens Flare", {177, 131, 66, 14}, options.lens);
    dialog->CheckBox("Burning Ships", {177, 146, 59, 10}, options.smoke);
    dialog->CheckBox("Sparkles", {177, 159, 39, 9}, options.sparks);
}

void CKOptionsDialog::ShowControls()
{
    dialog->Group("Controls", {15, 200, 151, 44});
    dialog->CheckBox("Joystick", {22, 214, 41, 10}, options.joystick);
    dialog->CheckBox("Simple Controls", {78, 213, 88, 12}, options.simpleControls);
    dialog->CheckBox("Y-Axis Inverted", {22, 227, 63, 10}, options.invert);
}

void CKOptionsDialog::ShowAudio()
{
    dialog->Group("Audio", {173, 200, 150, 44});
    dialog->Label("Frequency", {178, 214, 34, 8});
    dialog->DropDown({222, 211, 94, 66}, options.frequency);
    dialog->Label("Bitrate", {179, 228, 21, 8});
    dialog->DropDown({222, 226, 94, 55}, options.bitRate);
}
