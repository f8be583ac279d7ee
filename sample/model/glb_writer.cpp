/*
 * Turns a tree of scene nodes into one binary glTF string. AddNode walks the tree depth first,
 * appending each mesh, material, image and camera to the JSON document and their raw bytes to a
 * single buffer; entries refer to one another by the index that Append returns. Encode then frames
 * document and buffer as the format's two chunks. A writer serves one call, since its buffer and
 * material cache are not reset.
 */
#include "model/glb_writer.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>

namespace sample {
namespace {

constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;
constexpr int kLinear = 9729;
constexpr int kLinearMipmapLinear = 9987;
constexpr char kUnlit[] = "KHR_materials_unlit";

// Negating x changes handedness, so it must be applied alike to positions, normals, node offsets
// and camera directions. It also reverses triangles, which Wound puts right.
Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }

// Copies the number's bytes in the machine's own order, which must be little-endian to suit glTF.
std::string Word(std::uint32_t value) { return {reinterpret_cast<const char*>(&value), 4}; }

// Rounds the length up to a multiple of four, as glTF asks of its chunks: 13 bytes become 16,
// while 16 stay 16.
std::string Padded(std::string bytes, char filler) {
  bytes.resize((bytes.size() + 3) / 4 * 4, filler);
  return bytes;
}

// Counter-clockwise seen from the side the normals point to; triangles without area are dropped.
std::vector<std::uint32_t> Wound(const std::vector<std::uint32_t>& indices,
                                 const std::vector<Vec3>& positions,
                                 const std::vector<Vec3>& normals) {
  std::vector<std::uint32_t> wound;
  for (size_t i = 0; i < indices.size(); i += 3) {
    std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // The cross product's length is twice the triangle's area. A sliver this small has no
    // dependable direction to test below.
    if (glm::length(face) < 1e-5f) continue;
    // The summed corner normals show which side is outward, so meshes may arrive with either
    // winding.
    if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
    wound.insert(wound.end(), {a, b, c});
  }
  return wound;
}

// Written as plain JSON because tinygltf drops the empty objects that name a component in extras.
class GlbWriter {
 public:
  std::string Encode(const std::string& scene_name, const std::vector<SceneNode>& roots) {
    document_ = {{"asset", {{"version", "2.0"}}}, {"extensionsUsed", {kUnlit}}, {"scene", 0}};
    // The one sampler, which is why the textures in AddMaterial can name it as index 0.
    Append("samplers", {{"magFilter", kLinear}, {"minFilter", kLinearMipmapLinear}});
    Json scene{{"name", scene_name}};
    for (const SceneNode& root : roots) scene["nodes"].push_back(AddNode(root));
    Append("scenes", scene);
    // Has to follow the nodes, since the buffer's length is known only once they have added their
    // bytes.
    Append("buffers", {{"byteLength", buffer_.size()}});
    // Filled up with spaces, which JSON allows after its end.
    const std::string text = Padded(document_.dump(), ' ');
    // The explicit length of 4 keeps the zero byte that is part of the chunk's name. The buffer
    // needs no padding here because AddView has padded each piece.
    const std::string chunks = Word(text.size()) + "JSON" + text + Word(buffer_.size()) +
                               std::string("BIN\0", 4) + buffer_;
    // The total counts the 12 bytes of this header too: 100 bytes of JSON and 40 of data make
    // chunks of 8 + 100 + 8 + 40 = 156 and a file of 168.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
  }

 private:
  int Append(const char* list, Json entry) {
    document_[list].push_back(std::move(entry));
    return document_[list].size() - 1;
  }

  int AddView(const std::string& bytes) {
    const size_t offset = buffer_.size();
    // Padding keeps the next offset a multiple of four, as floats and 32-bit indices require. The
    // view's stated length leaves the padding out.
    buffer_ += Padded(bytes, '\0');
    return Append("bufferViews",
                  {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
  }

  template <class T>
  int AddAccessor(const std::vector<T>& values, const char* type, Json accessor = {}) {
    accessor["bufferView"] =
        AddView({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    accessor["componentType"] = std::is_integral_v<T> ? kUnsignedInt : kFloat;
    accessor["count"] = values.size();
    accessor["type"] = type;
    return Append("accessors", std::move(accessor));
  }

  int AddMaterial(const Material& material) {
    // Materials are known by address, so one shared by many primitives is written once with its
    // image, while equal but separate ones are written separately. The nodes must keep them alive
    // throughout.
    if (const auto known = materials_.find(&material); known != materials_.end()) {
      return known->second;
    }
    Json surface{{"baseColorFactor", {1.0, 1.0, 1.0, material.alpha}}, {"metallicFactor", 0.0}};
    if (!material.image.empty()) {
      const char* type = material.image.starts_with("\x89PNG") ? "image/png" : "image/jpeg";
      const int image =
          Append("images", {{"bufferView", AddView(material.image)}, {"mimeType", type}});
      surface["baseColorTexture"]["index"] =
          Append("textures", {{"source", image}, {"sampler", 0}});
    }
    Json entry{{"name", material.name},
               {"pbrMetallicRoughness", surface},
               {"alphaMode", material.alpha_mode},
               {"doubleSided", material.double_sided}};
    // Written out because glTF takes 0.5 when the cutoff is missing.
    if (material.alpha_mode == "MASK") entry["alphaCutoff"] = 0.0;
    if (material.unlit) entry["extensions"][kUnlit] = Json::object();
    return materials_[&material] = Append("materials", entry);
  }

  Json AddPrimitive(const Primitive& primitive) {
    const Material& material = primitive.material ? *primitive.material : plain_;
    std::vector<Vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    // glTF demands the bounds of the positions. They are taken after mirroring, to agree with the
    // stored data, and stay infinite unless the mesh has a vertex.
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Vertex& vertex : primitive.mesh.vertices) {
      positions.push_back(Mirrored(vertex.position));
      normals.push_back(Mirrored(vertex.normal));
      // glTF reads vertex colours as linear light, whereas the meshes hold sRGB.
      colors.push_back(glm::convertSRGBToLinear(vertex.color));
      uvs.push_back(vertex.uv);
      low = glm::min(low, positions.back());
      high = glm::max(high, positions.back());
    }
    Json attributes{
        {"POSITION", AddAccessor(positions, "VEC3", {{"min", ToJson(low)}, {"max", ToJson(high)}})},
        {"NORMAL", AddAccessor(normals, "VEC3")},
        {"COLOR_0", AddAccessor(colors, "VEC4")}};
    if (!material.image.empty()) attributes["TEXCOORD_0"] = AddAccessor(uvs, "VEC2");
    return {{"attributes", attributes},
            {"indices", AddAccessor(Wound(primitive.mesh.indices, positions, normals), "SCALAR")},
            {"material", AddMaterial(material)}};
  }

  int AddNode(const SceneNode& node) {
    Json entry{{"name", node.name}};
    if (node.position != Vec3(0)) entry["translation"] = ToJson(Mirrored(node.position));
    if (node.scale != 1) entry["scale"] = ToJson(Vec3(node.scale));
    if (!node.extras.is_null()) entry["extras"] = node.extras;
    if (!node.primitives.empty()) {
      Json mesh{{"name", node.name}};
      for (const Primitive& part : node.primitives)
        mesh["primitives"].push_back(AddPrimitive(part));
      entry["mesh"] = Append("meshes", mesh);
    }
    if (node.lens) {
      // Yields a turn that points the camera's -z along `forward`, the way a glTF camera looks.
      // The direction must be of unit length and not straight up or down.
      const glm::quat turn = glm::quatLookAtRH(Mirrored(node.lens->forward), kUp);
      const Json perspective{{"yfov", glm::radians(node.lens->vertical_degrees)},
                             {"znear", node.lens->near},
                             {"zfar", node.lens->far}};
      entry["rotation"] = {turn.x, turn.y, turn.z, turn.w};
      entry["camera"] = Append("cameras", {{"type", "perspective"}, {"perspective", perspective}});
    }
    // Children are appended before their parent, whose entry needs their indices.
    for (const SceneNode& child : node.children) entry["children"].push_back(AddNode(child));
    return Append("nodes", entry);
  }

  const Material plain_{.name = "Painted"};
  Json document_;
  std::string buffer_;
  std::map<const Material*, int> materials_;
};

}  // namespace

std::string EncodeGlb(const std::string& scene_name, const std::vector<SceneNode>& roots) {
  return GlbWriter().Encode(scene_name, roots);
}

}  // namespace sample
