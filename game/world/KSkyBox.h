#pragma once

#include "Korvel/scene/KGameObject.h"

class CKValueReader;

// The scenery around the player: the sky itself, a sun that also lights the scene, and distant things such as
// planets and clouds, all read from one file of the folder "Skybox". The camera owns it and keeps it centred
// on the eye. It also tells the lens flare whether the sun can be seen.
class CKSkyBox : public CKLoopEntity {
public:
    // Sky 0 is "skybox1.txt".
    explicit CKSkyBox(int skyIndex) : skyIndex(skyIndex) {}
    ~CKSkyBox() override;

    // Whatever is missing, the file included, is logged and left out of the sky.
    Status Init() override;
    Status Update(float dt) override;

    void PlaceSkyObjects(const Vec3& centre);
    // Moves the clouds and the solid objects for good, as of the next `PlaceSkyObjects`.
    void ShiftObjects(const Vec3& offset);

private:
    struct CKSkyItem {
        void Place(const Vec3& centre) const;

        std::unique_ptr<CKGameObject> object;
        Vec3 position{0.0f}; // from the centre
        Matrix matrix;       // size and orientation
    };
    using Items = std::vector<CKSkyItem>;

    // One distant object as the file lists it, position and size already scaled.
    struct Entry {
        std::string file;
        Vec3 position;
        float size;
        Vec3 angles{0.0f};
    };

    void LoadSkyBoxFile(std::string_view name);
    void ReadItems(CKValueReader& lines, int angleCount, void (CKSkyBox::*add)(const Entry&));
    Entry ReadEntry(CKValueReader& lines, int angleCount) const;
    void CreateSun(const Entry& entry);
    void AddBillboard(const Entry& entry);
    void AddSkyObject(const Entry& entry);
    void AddCloud(const Entry& entry);
    void AddSolidObject(const Entry& entry);
    void PublishSunLight() const;
    void ReportSun() const;

    int skyIndex;
    float scale = 1.0f;
    Vec3 lightColor{0.0f}; // 0 to 255
    Vec3 ambientColor{0.0f};
    CKSkyItem skyModel;
    CKSkyItem sun;
    Items billboards;
    Items skyObjects;
    Items clouds;
    Items solidObjects;
};
