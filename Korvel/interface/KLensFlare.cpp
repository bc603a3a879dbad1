#include "Korvel/interface/KLensFlare.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KText.h"
#include "Korvel/messages/KWorldMessages.h"

#include <charconv>

namespace {

// The table's unit of size, as a share of the screen.
constexpr glm::dvec2 kSizeUnit{0.00234375, 0.003125};

constexpr float kPulseSeconds = 0.25f;
constexpr float kPulsePeak = 4.0f;
constexpr float kPulseRate = -12.0f;

// The glare and its halo stay upright.
constexpr size_t kFirstTurningFlare = 2;

// A 32-bit colour may be written with or without a sign: -1 and 4294967295 are both white.
Argb ToArgb(std::string_view text)
{
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<Argb>(value);
}

} // namespace

Status CKLoader::LoadFlareTable(std::string_view fileName, std::vector<CKFlareElement>& flares)
{
    CKFileReader file(EnginePath("Interface", fileName));
    if (Failed(file.Load()))
        return Report(Status::Fail);

    for (CKTextReader lines(file.GetData()); lines.NextLine();) {
        const CKFields row(lines.Line(), '\t');
        const glm::dvec2 size =
            glm::dvec2(row.Int(5), row.Int(6)) * glm::dvec2(settings.ScreenSize()) * kSizeUnit;
        flares.push_back({row.Text(0),
                          row.Int(1),
                          {row.Float(2), row.Float(3)},
                          ToArgb(row.Text(4)),
                          glm::trunc(Vec2(size))});
    }
    return Status::Ok;
}

Status CKLensFlare::Init()
{
    if (Failed(CKLoader::LoadFlareTable("lensflare.int", flares)))
        return Report(Status::Fail);

    for (const CKFlareElement& flare : flares) {
        const Vec2 size = glm::trunc(flare.size * flare.sizeFactor);
        CKWindow& window =
            AddWindow(std::make_unique<CKWindow>(std::to_string(windows.size()), size, Vec2(0.0f), size));
        window.SetTexture(flare.texture);
        window.effectName = "lensflare.fx";
        window.color = flare.color;
        window.SetSpin(true, 0.0f);
        window.scaledCoordinates = true;
        window.SetPosition(Vec2(0.0f)); // in the corner until the sun is first seen
    }
    return Status::Ok;
}

Status CKLensFlare::Update(float dt)
{
    const bool visibleNow = !kSunHidden.Posted();
    Show(visibleNow);
    for (const SunPosition& sun : SunPosition::Posted())
        Arrange(sun.point);
    Pulse(visibleNow);
    if (visibleNow)
        CKInterface::Update(dt);
    return Status::Ok;
}

void CKLensFlare::Arrange(glm::ivec2 sunPixel)
{
    const Vec2 sun = glm::trunc(Vec2(sunPixel) * InterfaceScale());
    const Vec2 centre = glm::trunc(Vec2(settings.ScreenSize() / 2) * InterfaceScale());
    for (size_t i = 0; i < flares.size(); ++i) {
        CKWindow& window = *windows[i];
        window.sizeScale = i == 0 ? pulseSize : 1.0f;

        const Vec2 along = glm::trunc((centre - sun) * 2.0f * static_cast<float>(flares[i].place) / 100.0f);
        const Vec2 topLeft = glm::trunc(sun + along - glm::trunc(window.GetHalfSize()) * window.sizeScale);
        window.SetPosition(topLeft);
        if (i >= kFirstTurningFlare) {
            const Vec2 offCentre = (topLeft - centre) / centre;
            window.spinAngle = (offCentre.x + offCentre.y) * kPi / 2.0f;
        }
    }
}

// In real time, so that it also ends during a pause.
void CKLensFlare::Pulse(bool visibleNow)
{
    if (visibleNow != lastVisible) {
        lastVisible = visibleNow;
        pulseSize = kPulsePeak;
        pulseTime = 0.0f;
        pulseRate = kPulseRate;
    }
    if (pulseTime < kPulseSeconds) {
        pulseTime += frameTime;
        // The last step may overshoot the normal size; only a long frame could take it past nothing, and the
        // picture would then be drawn mirrored.
        pulseSize = std::max(pulseSize + frameTime * pulseRate, 0.0f);
    } else {
        pulseSize = 1.0f;
    }
}
