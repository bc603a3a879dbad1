#pragma once

#include "Korvel/scene/KMesh.h"

// An emitter's section of an object description.
struct EmitterSettings {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    Vec3 emitDirection{0.0f};
    Vec3 wind{0.0f};    // moves every particle without adding to its velocity
    Vec3 gravity{0.0f}; // accelerates every particle
    float scale = 1.0f; // a new particle's half size, and the spacing of its tail
    int perSecond = 1;
    float timeToLive = 1.0f;
    int coneAngle = 0; // full angle, in degrees
    int frames = 1;    // texture columns, shown in turn over a particle's life
    int types = 1;     // texture rows, one drawn at random for each particle
    int emitCount = -1;
    int tail = 0;             // fading quads behind each particle
    float scaleSpeed = 0.0f;  // how fast particles grow
    bool sparks = false;      // streaks along the velocity instead of spinning quads
    float radius = 0.0f;      // particles start up to this far out along their direction
    float minDistance = 0.0f; // above 0: one particle for each such distance moved, instead of by the clock
};

// A part that sprays short-lived particles: smoke, flames, sparks. It emits without end, or a counted burst,
// or is idle; whichever it is, particles already out live their time. They live in the world, so moving the
// emitter leaves them behind.
class CKParticleEmitter final : public CKMesh {
public:
    static constexpr int kEndless = -1;

    CKParticleEmitter(std::string name, const EmitterSettings& settings);

    void Update(float dt) override;
    void SetParentMatrix(const Matrix& matrix) override;

    // The axis of the cone, in the world. Its length is the particles' speed.
    void SetEmitDirection(const Vec3& direction);

    // A burst of so many particles, or `kEndless`.
    void SetEmitCount(int count);

    // Starts endless emission, or stops any.
    void SetEmitting(bool on);

    // Particles are slowed by this many units per second squared.
    void SetDrag(float deceleration) { drag = deceleration; }

    // Drops every particle and zeroes position, velocity, direction, wind and count; an endless emitter stays
    // endless. Give it a direction and a count again afterwards.
    void Reset();

    int GetParticleCount() const { return static_cast<int>(particles.size()); }
    std::span<const VertexIndex> GetIndices() const override;

    Vec3 position;      // in the part's coordinates
    Vec3 velocity;      // moves `position`, and is added to every new particle's
    Vec3 emitDirection; // writing it changes only the speed; `SetEmitDirection` also turns the cone
    int emitCount;      // particles still to emit; particles stop growing while it is 0
    bool endless;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        int type;
        float size; // half of it
        float spinPhase;
        float spinSign;
        float age = 0.0f;
        float life = 1.0f;   // falls to 0
        float growth = 0.0f; // in the last update
    };

    void EmitByTime(const Vec3& origin, int count);
    void EmitByDistance(const Vec3& origin);
    void Emit(const Vec3& point);
    bool IsFull() const;
    CKBoundingBox MoveParticles(const Vec3& origin, float dt);
    void AgeParticles(float dt);

    void BuildVertices(std::vector<MeshVertex>& vertices) const override;
    bool PlaysVertexEffect() const override { return false; }
    void BuildParticle(const Particle& particle, std::vector<MeshVertex>& vertices) const;

    EmitterSettings recipe;
    std::vector<Particle> particles; // oldest first
    Matrix emitRotation;             // turns +z onto the cone's axis
    Matrix emitMatrix;               // takes `position` into the world
    float emitAccumulator = 0.0f;    // seconds that have not yet made a particle
    float drag = 0.0f;
    std::optional<Vec3> lastOrigin; // of the previous update
    Vec3 lastEmitPosition{0.0f};    // emitting by distance; zero before the first particle
};
