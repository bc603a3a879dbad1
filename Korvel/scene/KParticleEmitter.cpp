/*
 * Simulates a spray of particles and turns each into a camera-facing quad or streak, with an
 * optional tail of fading quads. `Update` first emits, by the clock or by distance travelled, then
 * moves the particles and last ages them; the vertices are built from what that left behind.
 * `IsFull` keeps particles times quads per particle within `kMostQuads`, on which `GetIndices`
 * relies. `SetParentMatrix` decides where new particles start, so it has to come before `Update`
 * for them to follow the owner in the same frame.
 */
#include "Korvel/scene/KParticleEmitter.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "Korvel/scene/KQuads.h"

#include <algorithm>

namespace {

constexpr float kDegree = kPi / 180.0f;
constexpr int kNarrowestCone = 2;    // degrees
constexpr float kGrowthRate = 30.0f; // `scaleSpeed` is a quad's growth in a thirtieth of a second
constexpr float kSparkLength = 6.0f; // seconds of flight that a streak of scale 1 covers
constexpr float kLifeSteps = 10.0f;  // the texture's frame changes only at whole tenths of a life

// Particles take the colour of the main light.
Argb LitWithAlpha(float opacity)
{
    // White lets the light's own colour through the AND. An opacity of 0.5 gives an alpha of 127,
    // which stays whole only where the light's alpha bits are set, as they all are at 255.
    return MakeArgb(Truncate(opacity * 255.0f), 255, 255, 255) & renderer.mainLightArgb;
}

QuadCorners Square(const FacingAxes& axes, const Vec3& centre, float halfSize)
{
    // A particle's corners begin at the top left.
    const QuadCorners corners = axes.Rectangle(centre, Vec2(halfSize));
    return {corners[3], corners[0], corners[1], corners[2]};
}

} // namespace

CKParticleEmitter::CKParticleEmitter(std::string name, const EmitterSettings& settings)
    : CKMesh(std::move(name)), position(settings.position), velocity(settings.velocity), recipe(settings)
{
    // `Emit` draws the tilt in whole degrees below half this angle, so 2 is the least that leaves
    // it a range of 1 instead of 0.
    recipe.coneAngle = std::max(recipe.coneAngle, kNarrowestCone);
    recipe.frames = std::max(recipe.frames, 1);
    recipe.types = std::max(recipe.types, 1);
    // Even the longest tail leaves room for one particle: 16383 tail quads and its own make 16384.
    recipe.tail = std::clamp(recipe.tail, 0, static_cast<int>(kMostQuads) - 1);
    SetEmitDirection(settings.emitDirection);
    SetEmitCount(settings.emitCount);
    SetCollisionBox({position, Vec3(0.0f)});
}

void CKParticleEmitter::SetParentMatrix(const Matrix& matrix)
{
    // Only the starting point goes through this matrix; the cone's axis is already in the world.
    emitMatrix = localMatrix * matrix;
}

void CKParticleEmitter::SetEmitDirection(const Vec3& direction)
{
    emitDirection = direction;
    emitRotation = Matrix::Turning({0.0f, 0.0f, 1.0f}, Normalize(direction));
}

void CKParticleEmitter::SetEmitCount(int count)
{
    emitCount = count;
    // Any other negative count emits nothing by the clock, since `EmitByTime` asks for a count
    // above 0.
    endless = count == kEndless;
}

void CKParticleEmitter::SetEmitting(bool on)
{
    endless = on;
    if (!on)
        emitCount = 0;
}

void CKParticleEmitter::Reset()
{
    particles.clear();
    position = velocity = emitDirection = recipe.wind = lastEmitPosition = Vec3(0.0f);
    emitAccumulator = 0.0f;
    emitCount = 0;
    // With no last origin, the next update does not spread new particles over the jump to a new
    // place.
    lastOrigin.reset();
}

void CKParticleEmitter::Update(float dt)
{
    // At 10 a second and steps of 0.04 s the products are 0.4, 0.8 and 1.2, so the third update
    // emits one particle and the clock starts again from zero.
    const int due = Truncate((dt + emitAccumulator) * static_cast<float>(recipe.perSecond));
    emitAccumulator = due >= 1 ? 0.0f : emitAccumulator + dt;

    position += velocity * dt;
    const Vec3 origin = emitMatrix.TransformPoint(position);
    if (recipe.minDistance <= 0.0f)
        EmitByTime(origin, due);
    else if (endless)
        EmitByDistance(origin);

    // An empty emitter that stands still keeps the box it has.
    if (!particles.empty() || lastOrigin != origin) {
        SetCollisionBox(MoveParticles(origin, dt));
        RecomputeOwnerBounds();
        AgeParticles(dt);
    }
    lastOrigin = origin;
}

// The new particles are spread out ahead, over as far as the emitter has just moved.
void CKParticleEmitter::EmitByTime(const Vec3& origin, int count)
{
    const Vec3 moved = origin - lastOrigin.value_or(origin);
    for (int i = 0; i < count && (endless || emitCount > 0) && !IsFull(); ++i) {
        // With four due and a move of 2 units, they start 0, 0.5, 1 and 1.5 units ahead.
        Emit(origin + moved * (static_cast<float>(i) / static_cast<float>(count)));
        // An endless emitter counts on down below zero; stopping at the lowest int avoids an
        // overflow.
        if (emitCount > std::numeric_limits<int>::min())
            --emitCount;
    }
}

void CKParticleEmitter::EmitByDistance(const Vec3& origin)
{
    const bool first = lastEmitPosition == Vec3(0.0f);
    const Vec3 from = first ? origin : lastEmitPosition;
    // After a move of 25 with a distance of 10, two particles start at 0 and 10 units from the old
    // point, and measuring resumes from the new origin.
    const int count = first ? 1 : Truncate(Length(origin - from) / recipe.minDistance);
    const Vec3 step = Normalize(origin - from) * recipe.minDistance;
    for (int i = 0; i < count && !IsFull(); ++i)
        Emit(from + static_cast<float>(i) * step);
    if (count > 0)
        lastEmitPosition = origin;
}

bool CKParticleEmitter::IsFull() const
{
    return (particles.size() + 1) * (recipe.tail + 1) > kMostQuads;
}

void CKParticleEmitter::Emit(const Vec3& point)
{
    const float tilt = static_cast<float>(RandomBelow(recipe.coneAngle / 2)) * kDegree;
    const float bearing = static_cast<float>(RandomBelow(3600)) * 0.1f * kDegree;
    const Vec3 inCone(std::cos(bearing) * std::sin(tilt), std::sin(bearing) * std::sin(tilt), std::cos(tilt));
    const Vec3 launch = emitRotation.TransformDirection(inCone * Length(emitDirection));

    particles.push_back({
        .position = point + RandomUnit() * recipe.radius * Normalize(launch),
        .velocity = launch + velocity,
        .type = RandomBelow(recipe.types),
        .size = recipe.scale,
        .spinPhase = RandomUnit(),
        .spinSign = Random() % 2 == 1 ? 1.0f : -1.0f,
    });
}

// Gives the box around the origin and the particles' centres.
CKBoundingBox CKParticleEmitter::MoveParticles(const Vec3& origin, float dt)
{
    Vec3 low = origin, high = origin;
    for (Particle& particle : particles) {
        Vec3 gain = recipe.gravity * dt;
        if (drag != 0.0f)
            gain -= Normalize(particle.velocity) * (dt * drag);
        // Half the gain makes the step exact under constant gravity: from rest, a pull of 10 over
        // 0.1 s moves a particle 0.05 units. Wind enters here only, so it never builds up in the
        // velocity.
        particle.position += dt * (particle.velocity + recipe.wind + 0.5f * gain);
        particle.velocity += gain;
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
    }
    return CKBoundingBox::Between(low, high);
}

// A particle is judged, and shown, by the age it had when the frame began.
void CKParticleEmitter::AgeParticles(float dt)
{
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= recipe.timeToLive; });

    const float pace = emitCount == 0 ? 0.0f : recipe.sparks ? 1.0f : dt * kGrowthRate;
    for (Particle& particle : particles) {
        // Life is taken before the age grows: with 1 s to live and steps of 0.4 s it is 1, 0.6 and
        // 0.2, and the next update removes the particle.
        particle.life = 1.0f - particle.age / recipe.timeToLive;
        particle.age += dt;
        particle.growth = particle.age * recipe.scaleSpeed * pace;
        particle.size += particle.growth;
    }
}

std::span<const VertexIndex> CKParticleEmitter::GetIndices() const
{
    return QuadIndices(recipe.sparks ? QuadOrder::Clockwise : QuadOrder::Anticlockwise,
                       particles.size() * (recipe.tail + 1));
}

void CKParticleEmitter::BuildVertices(std::vector<MeshVertex>& vertices) const
{
    std::for_each(particles.rbegin(), particles.rend(),
                  [&](const Particle& particle) { BuildParticle(particle, vertices); });
    for (MeshVertex& vertex : vertices)
        vertex.normal = Vec3(1.0f);
}

void CKParticleEmitter::BuildParticle(const Particle& particle, std::vector<MeshVertex>& vertices) const
{
    const Vec2 grid(recipe.frames, recipe.types);
    const float step = std::trunc((1.0f - particle.life) * kLifeSteps);
    // A life of 0.45 is step 5; with 4 frames each lasts 2.5 steps, so column 2 is shown. With
    // more than ten frames some are skipped.
    const Vec2 cell(std::trunc(step / (kLifeSteps / grid.x)), particle.type);
    const Vec2 low = cell / grid, high = (cell + 1.0f) / grid;

    QuadUvs uvs{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    QuadCorners corners;
    if (recipe.sparks) {
        const Vec3 tip = particle.position + kSparkLength * recipe.scale * particle.velocity;
        corners = Streak(tip, particle.position, recipe.scale);
    } else {
        // The corners from `Square` run anticlockwise as the camera sees them. Reversed, the
        // texture's corners do too; otherwise the picture would be mirrored.
        std::ranges::reverse(uvs);
        const FacingAxes spun((particle.age + particle.spinPhase) * particle.spinSign);
        corners = Square(spun, particle.position, particle.size);
    }
    AppendQuad(vertices, corners, uvs, LitWithAlpha(particle.life));
    if (recipe.tail == 0)
        return;

    // The tail points back at the owner.
    const Vec3 source = GetOwner() ? GetOwner()->position : Vec3(0.0f);
    const Vec3 spacing = Normalize(particle.position - source) * (particle.growth + recipe.scale);
    const FacingAxes upright(0.0f);
    for (int i = 1; i <= recipe.tail; ++i) {
        const float place = static_cast<float>(i);
        // A tail of 3 fades to 0.75, 0.5 and 0.25 of the particle's own opacity.
        const float fading = 1.0f - place / static_cast<float>(recipe.tail + 1);
        AppendQuad(vertices, Square(upright, particle.position - place * spacing, particle.size), uvs,
                   LitWithAlpha(fading * particle.life));
    }
}
