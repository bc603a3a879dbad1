#pragma once

#include "Korvel/scene/KMesh.h"

// A binary mesh file (".a3d"), read and checked: the pattern from which any number of objects get their
// parts.
class CKMeshFile {
public:
    // The name is relative to the folder "Objects". A file that is missing or broken is logged and gives
    // null.
    static std::unique_ptr<const CKMeshFile> Read(std::string_view fileName);

    // An object with a part for each node, nested as in the file.
    std::unique_ptr<CKGameObject> Build(std::string_view objectName) const;

private:
    class Parser;

    struct Node {
        std::unique_ptr<CKMesh> Build() const;

        std::string name;
        std::shared_ptr<const MeshShape> shape;
        std::vector<Node> children;
    };

    std::vector<Node> nodes;
};
