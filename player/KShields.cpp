/*
 * Keeps the ship's three force fields and its permanent shield, and decides which enemy shots they
 * stop. Each is a CKBubble, whose up flag changes at once while its model fades in or out;
 * protection goes by the flag, not by what can be seen. RunDownFields and DrainPermanentShield use
 * up the time left, and Show moves the models with the ship. GuardAgainst judges a shot, and Repel
 * answers one that strikes. Init must come first, as it fetches the sounds that the rest use.
 */
#include "player/KShields.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KHudMessages.h"

namespace {

struct FieldKind {
    CKBubble::Kind bubble;
    Gauge::Kind gauge;
    bool stopsLight; // beams and bolts
    bool stopsRockets;
};

// The place in this table is the number that RaiseField takes, and also the order in which
// GuardAgainst looks at the fields.
constexpr std::array<FieldKind, CKShields::kFieldCount> kFields{{
    {{"forcefield.adf", "shield", 1.0f, 100.0f, "fighter_pole.wav"}, Gauge::Kind::Field0, true, false},
    {{"forcefield2.adf", "shield", 1.0f, 100.0f, "destroyer_pole.wav"}, Gauge::Kind::Field1, false, true},
    {{"forcefield3.adf", "shield", 1.0f, 100.0f, "flagship_pole.wav"}, Gauge::Kind::Field2, true, true},
}};

constexpr CKBubble::Kind kPermanentShield{"force.adf", "map", 14.0f, 300.0f, "permfield.wav"};

constexpr float kFieldLife = 20.0f; // seconds

} // namespace

Status CKBubble::Load(const Kind& kind)
{
    // Fetched before the model is tried, so that Raise and Drop have their sound even if the model
    // fails to load.
    hum = audio.GetSound(kind.sound, SoundMode::Plain);
    fadeRate = kind.fadeRate;
    if (Failed(model.Load(kind.file)))
        return Status::Fail;

    model->SetScale(kind.scale);
    shell = model->FindPart(kind.part);
    fade = model->FindEffect<CKMovingTexEffect>(kind.part);
    Clear();
    return Require(fade, kind.file, kind.part);
}

void CKBubble::Raise()
{
    up = true;
    hum->Restart(Playback::Loop);
    Fade(fadeRate);
}

void CKBubble::Drop()
{
    up = false;
    hum->Stop();
    Fade(-fadeRate);
}

void CKBubble::Clear()
{
    if (fade)
        fade->StartFade(0.0f, 0.0f);
}

// Starts from the present alpha, so a bubble raised again while it fades does not jump. From 255,
// a force field at 100 a second takes 2.55 seconds to vanish, the permanent shield at 300 only
// 0.85.
void CKBubble::Fade(float rate)
{
    if (!fade)
        return;
    fade->StartFade(fade->alpha, rate);
    model.Show();
}

void CKBubble::Update(const Matrix& shipMatrix, float step)
{
    if (!model.IsShown())
        return;
    shell->SetLocalMatrix(Matrix::RotationY(kPi / 2.0f) * shipMatrix);
    model.Update(step);
    // Alpha is also zero when a bubble has just been raised; without the test of `up` it could be
    // hidden before it begins to show.
    if (!up && fade->alpha == 0.0f)
        model.Hide();
}

// Each step of difficulty costs three seconds: about 60.6 at 0, and 54.6 at 2.
float CKShields::FullEnergy()
{
    return 60.60606f - 3.0f * static_cast<float>(settings.difficulty);
}

Status CKShields::Init()
{
    fieldSound = audio.GetSound("field.wav", SoundMode::Spatial);
    Status status = permanentShield.Load(kPermanentShield);
    // The earlier status is passed along, so one failure is remembered but does not keep the other
    // fields from loading.
    for (int i = 0; i < kFieldCount; ++i)
        status = AllOf({status, forceFields[i].Load(kFields[i].bubble)});
    return Report(status);
}

void CKShields::RaiseField(int index)
{
    if (index < 0 || index >= kFieldCount)
        return;
    if (!forceFields[index].IsUp()) {
        forceFields[index].Clear();
        forceFields[index].Raise();
    }
    // Puts the other fields at the end of their life rather than dropping them here: the next
    // RunDownFields takes one that is up from 20 to, say, 20.02 and drops it. A field raised while
    // already up just starts its time again.
    fieldTime.fill(kFieldLife);
    fieldTime[index] = 0.0f;
}

void CKShields::TogglePermanentShield()
{
    if (permanentShield.IsUp())
        permanentShield.Drop();
    else
        permanentShield.Raise();
}

void CKShields::RunDownFields(float step)
{
    for (int i = 0; i < kFieldCount; ++i) {
        if (!forceFields[i].IsUp())
            continue;
        fieldTime[i] += step;
        Gauge{kFields[i].gauge, (kFieldLife - fieldTime[i]) / kFieldLife}.Post();
        if (fieldTime[i] > kFieldLife)
            forceFields[i].Drop();
    }
}

// Energy stops at zero, so an overrun does not reach the gauge. The gauge is posted even when the
// shield is down, which lets a recharge show.
void CKShields::DrainPermanentShield(float step)
{
    if (permanentShield.IsUp()) {
        permanentShieldEnergy -= step;
        if (permanentShieldEnergy < 0.0f) {
            permanentShieldEnergy = 0.0f;
            permanentShield.Drop();
        }
    }
    Gauge{Gauge::Kind::PermanentField, permanentShieldEnergy / FullEnergy()}.Post();
}

void CKShields::Show(const Matrix& shipMatrix, float step)
{
    for (CKBubble& field : forceFields)
        field.Update(shipMatrix, step);
    permanentShield.Update(shipMatrix, step);
}

// The energy test matters for a shield raised when empty, which is up until the next drain but
// guards nothing. Just after a change of field two may be up: with 0 and 1, a rocket is judged by
// 0 and gets through.
bool CKShields::GuardAgainst(const EnemyShot& shot) const
{
    if (permanentShield.IsUp() && permanentShieldEnergy > 0.0f)
        return true;
    if (shot.form != EnemyShot::Form::Projectile)
        return false;
    // Only the lowest field that is up counts. A kind it does not know, only the strongest field stops.
    for (int i = 0; i < kFieldCount; ++i) {
        if (!forceFields[i].IsUp())
            continue;
        const FieldKind& field = kFields[i];
        switch (shot.kind) {
        case EnemyShotKind::Beam:
        case EnemyShotKind::Bolt: return field.stopsLight;
        case EnemyShotKind::Rocket: return field.stopsRockets;
        }
        return field.stopsLight && field.stopsRockets;
    }
    return false;
}

// Expects a shot that GuardAgainst has accepted: if the permanent shield is down, a force field
// must have caught it, and the shot ends.
void CKShields::Repel(const EnemyShot& shot, const Vec3& point, const Vec3& burstPoint) const
{
    if (!permanentShield.IsUp()) {
        EnemyShotReply{EnemyShotReply::Answer::Cease, shot.kind, shot.id, burstPoint}.Post();
        return;
    }
    EnemyShotReply{EnemyShotReply::Answer::Reverse, shot.kind, shot.id, point}.Post();
    fieldSound->SetPosition(point, Vec3(0.0f));
    fieldSound->Restart();
}
