/*
 * Keeps a button's state and rebuilds its quad from the matching picture whenever a pointer event
 * sets that state. The sounds are stored under the names that `OnOver` and `OnUp` play.
 */
#include "Korvel/interface/KButton.h"

#include "Korvel/audio/KAudio.h"

void AddButtonSounds(CKWindow& control)
{
    control.names["over"] = audio.GetSound("type.wav", SoundMode::Plain);
    control.names["click"] = audio.GetSound("select.wav", SoundMode::Plain);
}

CKButton::CKButton(std::string name, Vec2 size, const Pictures& pictures, Vec2 textureSize)
    : CKWindow(std::move(name), size, pictures.normal, textureSize), pictures(pictures)
{
    AddButtonSounds(*this);
}

void CKButton::OnOver()
{
    // Already lit, as after a click, the button stays silent.
    if (state != ControlState::Lit)
        PlaySound("over");
    SetState(ControlState::Lit);
}

void CKButton::OnUp()
{
    SetState(ControlState::Lit);
    PlaySound("click");
}

void CKButton::SetState(ControlState newState)
{
    state = newState;
    BuildQuad(state == ControlState::Normal ? pictures.normal
              : state == ControlState::Lit  ? pictures.lit
                                            : pictures.pressed);
}
