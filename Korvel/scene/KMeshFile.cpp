/*
 * Reads a binary mesh file into a tree of nodes and makes game objects from that tree. The parser
 * goes through the bytes once, depth first, and gives up at the first count, index or nesting it
 * can't accept; `Read` then drops the half-filled result. `Build` leaves the nodes unchanged, so
 * it can run repeatedly, and the parts it makes share the nodes' shapes.
 */
#include "Korvel/scene/KMeshFile.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KText.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"

#include <algorithm>

namespace {

constexpr size_t kHeaderSize = 28;
constexpr size_t kNameSize = 260;
// A node with four empty lists: the name, a reserved number and four lengths, 260 + 5 * 4 = 280
// bytes.
constexpr size_t kSmallestNode = kNameSize + 5 * sizeof(int32_t);

// Parts are walked by recursion and looked up one by one, so a forged file must not bring endless ones.
constexpr int kDeepestNesting = 64;
constexpr int kMostNodes = 1024;

struct BoxRecord {
    Vec4 centre;
    Vec4 halfExtent;
    std::array<char, 64> reserved;
};
// Records are copied straight from the file, so the layout must match it: 16 + 16 + 64 = 96 bytes.
static_assert(sizeof(BoxRecord) == 96);

CKBoundingBox BoxAround(const std::vector<MeshVertex>& vertices)
{
    if (vertices.empty())
        return {};
    Vec3 low = vertices.front().position, high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return CKBoundingBox::Between(low, high);
}

} // namespace

// A file is a header and a list of nodes. A node is a name and four lists: vertices, indices, collision boxes
// and child nodes. Every list begins with its length.
class CKMeshFile::Parser {
public:
    Parser(std::string_view fileName, std::string_view bytes) : fileName(fileName), reader(bytes) {}

    bool ReadFile(std::vector<Node>& nodes)
    {
        // The header is optional: a first number of zero or less means that the node list follows
        // at once.
        if (reader.ReadInt() > 0)
            reader.ReadBytes(kHeaderSize);
        return ReadNodes(nodes, 0);
    }

private:
    bool ReadNodes(std::vector<Node>& nodes, int depth)
    {
        // `nodeCount` runs over the whole file, so the 1025th node fails wherever it is. Nodes at
        // depth 63 may still have an empty child list, as the depth is tested inside the loop.
        for (size_t left = reader.ReadCount(kSmallestNode); left > 0; --left)
            if (depth == kDeepestNesting || ++nodeCount > kMostNodes ||
                !ReadNode(nodes.emplace_back(), depth))
                return false;
        return !reader.Overrun();
    }

    bool ReadNode(Node& node, int depth)
    {
        reader.ReadInt(); // reserved
        const std::string_view name = reader.ReadBytes(kNameSize);
        // Without a zero byte, `find` gives npos and the full 260 characters count. Lower case
        // matches the section names of object descriptions.
        node.name = ToLower(name.substr(0, name.find('\0')));
        node.shape = ReadShape();
        return node.shape && ReadNodes(node.children, depth + 1);
    }

    std::shared_ptr<const MeshShape> ReadShape()
    {
        auto vertices = ReadList<MeshVertex>();
        auto indices = ReadList<VertexIndex>();
        const auto boxes = ReadList<BoxRecord>();
        // Refuses indices past the vertices: with 4 vertices, 3 passes and 4 does not.
        if (reader.Overrun() || std::ranges::any_of(indices, [&](size_t i) { return i >= vertices.size(); }))
            return nullptr;

        auto shape = std::make_shared<MeshShape>();
        for (const BoxRecord& box : boxes)
            shape->collisionBoxes.emplace_back(Vec3(box.centre), Vec3(box.halfExtent));
        // Must come before the vertices are moved away below.
        if (boxes.empty())
            shape->collisionBoxes.push_back(BoxAround(vertices));

        // By number, since two nodes of a file may bear the same name.
        const std::string key = fmt::format("{}:{}", fileName, nodeCount);
        // Children are read after the shape, so `nodeCount` is still this node's own number.
        shape->buffers = renderer.GetStaticBuffers(key, std::move(vertices), std::move(indices));
        return shape;
    }

    template <typename Item>
    std::vector<Item> ReadList()
    {
        // Items are filled byte for byte, so `Item` must be laid out in memory as in the file.
        std::vector<Item> items(reader.ReadCount(sizeof(Item)));
        if (!items.empty())
            reader.Read(items.data(), items.size() * sizeof(Item));
        return items;
    }

    std::string_view fileName;
    CKByteReader reader;
    int nodeCount = 0;
};

std::unique_ptr<const CKMeshFile> CKMeshFile::Read(std::string_view fileName)
{
    CKFileReader file(EnginePath("Objects", fileName));
    auto mesh = std::make_unique<CKMeshFile>();
    if (Failed(file.Load()) || !Parser(fileName, file.GetData()).ReadFile(mesh->nodes)) {
        Log("can't find \"{}\" mesh or i/o error\n", fileName);
        return nullptr;
    }
    return mesh;
}

std::unique_ptr<CKGameObject> CKMeshFile::Build(std::string_view objectName) const
{
    auto object = std::make_unique<CKGameObject>(std::string(objectName));
    for (const Node& node : nodes)
        object->AddPart(node.Build());
    return object;
}

std::unique_ptr<CKMesh> CKMeshFile::Node::Build() const
{
    auto part = std::make_unique<CKMesh>(name, shape);
    // A child is complete, with its own children, before it is added, so its bounds already cover
    // them when they are merged.
    for (const Node& child : children)
        part->AddChild(child.Build());
    return part;
}
