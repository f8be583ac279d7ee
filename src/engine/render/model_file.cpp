/*
 * Imports a binary glTF file as a tree of ModelNode with placements, surfaces and camera lenses.
 * Importer parses the file on construction; TopNodes then decodes the pictures, which materials
 * look up by index, and walks the scene's nodes depth first. Surfaces are read once for each mesh
 * and reused by later nodes. glTF is right-handed, so x is mirrored in positions, normals and
 * rotations, and triangles are rewound to match.
 */
#include "engine/render/model_file.h"

#include <future>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/render/gltf_data.h"

namespace engine {
namespace {

using gltf::At;
using gltf::Expect;

constexpr int kDeepestTree = 64;
constexpr double kLargestPlacement = 1e6;
constexpr float kDefaultFarClip = 1100;

Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }

// glTF colour factors and vertex colours are linear. A channel of 0.5 becomes about 0.735, while
// alpha is only clamped.
Color FromLinear(glm::dvec4 linear) {
  const Vec4 color = glm::convertLinearToSRGB(Vec4(glm::clamp(linear, 0.0, 1.0)));
  return {color.r, color.g, color.b, color.a};
}

// Empty means that the file leaves the property out: the result is false and the caller keeps its
// default. A wrong count or a number that is too large or NaN throws.
bool Has(const std::vector<double>& numbers, size_t count, std::string_view what) {
  const bool sane =
      std::ranges::all_of(numbers, [](double n) { return std::abs(n) < kLargestPlacement; });
  Expect(numbers.empty() || (numbers.size() == count && sane), "its {} is not {} usable numbers",
         what, count);
  return !numbers.empty();
}

void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
  if (Has(source.matrix, 16, "matrix")) {
    const Mat4 matrix = glm::make_mat4(source.matrix.data());
    node.position = matrix[3];
    // The length of each of the first three columns is the scale along that axis: a y column of
    // (0, 2, 0) gives 2.
    for (int axis = 0; axis < 3; ++axis) node.scale[axis] = glm::length(Vec3(matrix[axis]));
    // Lengths lose the sign of a mirroring matrix. It is put back on x because the rotation below
    // is taken from the z and y columns.
    if (glm::determinant(matrix) < 0) node.scale.x = -node.scale.x;
    node.rotation = LookRotation(matrix[2], matrix[1]);
  }
  if (Has(source.translation, 3, "translation"))
    node.position = glm::make_vec3(source.translation.data());
  if (Has(source.scale, 3, "scale")) node.scale = glm::make_vec3(source.scale.data());
  if (Has(source.rotation, 4, "rotation")) {
    const Vec4 q = glm::make_vec4(source.rotation.data());
    // glTF stores x, y, z, w, but Quat takes w first.
    node.rotation = glm::normalize(Quat(q.w, q.x, q.y, q.z));
  }
  // Comes last, so that a matrix and separate properties are both mirrored. Negating x keeps the x
  // part of a rotation and flips y and z: a turn of 90 degrees about y becomes one of -90. Scale
  // stays as it is.
  node.position = Mirrored(node.position);
  node.rotation = {node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z};
}

class Importer {
 public:
  explicit Importer(std::string_view bytes)
      : model_(gltf::Parse(bytes)), visited_(model_.nodes.size()) {}

  std::vector<ModelNode> TopNodes() {
    DecodePictures();
    std::vector<ModelNode> nodes;
    // defaultScene is -1 when the file names none, and the first scene is taken.
    for (const int index : At(model_.scenes, std::max(model_.defaultScene, 0), "scene").nodes) {
      nodes.push_back(ReadNode(index, 0));
    }
    return nodes;
  }

 private:
  // Decoding is most of the loading time, so the pictures are decoded side by side.
  void DecodePictures() {
    std::vector<std::future<std::optional<Bitmap>>> jobs;
    for (const auto& image : model_.images) {
      Expect(image.bufferView >= 0, "picture \"{}\" is not embedded", image.name);
      jobs.push_back(std::async([](std::string_view bytes) { return DecodePicture(bytes); },
                                gltf::BytesOfView(model_, image.bufferView)));
    }
    // Results are taken in the order of the images, so pictures_ has the same indices as the
    // file's list. If one throws, the destructors of the remaining futures wait for tasks still
    // running, so none outlives the bytes in model_.
    for (auto& job : jobs) {
      auto bitmap = job.get();
      Expect(bitmap.has_value(), "picture {} is not a readable PNG or JPEG", pictures_.size());
      pictures_.push_back(
          std::make_shared<Texture>(std::move(*bitmap), Texture::Sampling{.repeat = true}));
    }
  }

  // Marks stay set for the whole import, so reaching a node a second time throws, whether by a
  // cycle or through another parent. That and the depth limit bound the recursion.
  ModelNode ReadNode(int index, int depth) {
    const auto& source = At(model_.nodes, index, "node");
    ModelNode node{.name = source.name, .extras = source.extras_json_string};
    try {
      Expect(!visited_[index], "it is in a cycle, or has two parents");
      Expect(depth < kDeepestTree, "it is nested too deeply");
      visited_[index] = true;
      ReadPlacement(source, node);
      if (source.mesh != -1) node.surfaces = SurfacesOf(source.mesh);
      if (source.camera != -1) ReadLens(At(model_.cameras, source.camera, "camera"), node);
      // Child indices are checked here so that a bad one is reported under this node's name. The
      // recursion stays outside the try, or an error deep down would be wrapped again by every
      // ancestor.
      for (const int child : source.children) At(model_.nodes, child, "child node");
    } catch (const std::runtime_error& error) {
      Expect(false, "node \"{}\": {}", source.name, error.what());
    }
    for (const int child : source.children) node.children.push_back(ReadNode(child, depth + 1));
    return node;
  }

  static void ReadLens(const tinygltf::Camera& camera, ModelNode& node) {
    const auto& lens = camera.perspective;
    Expect(camera.type == "perspective" && lens.yfov > 0.01 && lens.yfov < 3 && lens.znear > 0 &&
               std::max(lens.znear, lens.zfar) < kLargestPlacement,
           "expected a perspective camera");
    // yfov is in radians: 0.8 gives about 45.8 degrees. A zfar of 0 stands for no far plane in the
    // file, and the default is used.
    node.lens = {static_cast<float>(glm::degrees(lens.yfov)), static_cast<float>(lens.znear),
                 lens.zfar > 0 ? static_cast<float>(lens.zfar) : kDefaultFarClip};
    // A glTF camera looks along its -z, so half a turn makes it look along +z. This must follow
    // ReadPlacement, which sets the rotation.
    node.rotation *= AngleAxis(180, kUp);
  }

  // try_emplace adds an empty list only for a mesh not met before, which is then filled. The
  // reference stays valid because a map does not move its entries.
  const std::vector<Surface>& SurfacesOf(int mesh_index) {
    const auto [entry, is_new] = meshes_.try_emplace(mesh_index);
    if (!is_new) return entry->second;
    for (const auto& primitive : At(model_.meshes, mesh_index, "mesh").primitives) {
      entry->second.push_back({ReadMesh(primitive), ReadMaterial(primitive.material)});
    }
    return entry->second;
  }

  MeshPtr ReadMesh(const tinygltf::Primitive& primitive) const {
    Expect(primitive.mode == TINYGLTF_MODE_TRIANGLES, "expected a mesh of triangles");
    std::vector<Vertex> vertices;
    // Copies one attribute into the vertices, or returns false if the mesh lacks it, leaving the
    // defaults of Vertex. "POSITION" must be read first: it sets the vertex count that the others
    // have to match.
    const auto read = [&](const std::string& name, auto assign) {
      const auto attribute = primitive.attributes.find(name);
      if (attribute == primitive.attributes.end()) return false;
      const auto values = gltf::ReadAccessor(model_, attribute->second);
      if (name == "POSITION") vertices.resize(values.size());
      Expect(values.size() == vertices.size(), "its mesh has too many or too few of {}", name);
      for (size_t i = 0; i < values.size(); ++i) assign(vertices[i], values[i]);
      return true;
    };
    Expect(read("POSITION", [](Vertex& v, auto value) { v.position = Mirrored(value); }),
           "its mesh has no positions");
    const bool has_normals =
        read("NORMAL", [](Vertex& v, auto value) { v.normal = Mirrored(value); });
    read("TEXCOORD_0", [](Vertex& v, auto value) { v.uv = value; });
    read("COLOR_0", [](Vertex& v, auto value) { v.color = FromLinear(value); });

    // Must come before the normals are computed: it checks the range that RecalculateNormals
    // relies on, and its rewound triangles make the normals point out of the mirrored faces.
    std::vector<uint32_t> indices = ReadIndices(primitive.indices, vertices.size());
    if (!has_normals) RecalculateNormals(vertices, indices);
    return Mesh::From(std::move(vertices), std::move(indices));
  }

  std::vector<uint32_t> ReadIndices(int accessor, size_t vertex_count) const {
    std::vector<uint32_t> indices;
    // Without indices the vertices are used in order, each three in a row making a triangle.
    if (accessor == -1) {
      indices.resize(vertex_count);
      std::iota(indices.begin(), indices.end(), 0);
    } else {
      for (const glm::dvec4& index : gltf::ReadAccessor(model_, accessor)) {
        Expect(index.x >= 0 && index.x < vertex_count, "vertex index {} is out of range", index.x);
        indices.push_back(static_cast<uint32_t>(index.x));
      }
    }
    // The swap below touches i + 2, so it relies on whole triangles.
    Expect(indices.size() % 3 == 0, "its mesh ends in the middle of a triangle");
    // Mirroring turns every face inside out.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  MaterialPtr ReadMaterial(int index) const {
    if (index == -1) return std::make_shared<Material>();
    const auto& source = At(model_.materials, index, "material");
    const bool unlit = source.extensions.contains("KHR_materials_unlit");
    // Starts as opaque, and "BLEND" or "MASK" replaces it: a lit material with "MASK" gets
    // "Transparent/Cutout/Diffuse".
    std::string_view shader = unlit ? "Unlit/Texture" : "Diffuse";
    if (source.alphaMode == "BLEND") shader = unlit ? "Unlit/Transparent" : "Transparent/Diffuse";
    if (source.alphaMode == "MASK")
      shader = unlit ? "Unlit/Transparent Cutout" : "Transparent/Cutout/Diffuse";

    auto material = std::make_shared<Material>(shader);
    const auto& base = source.pbrMetallicRoughness;
    if (Has(base.baseColorFactor, 4, "colour"))
      material->color = FromLinear(glm::make_vec4(base.baseColorFactor.data()));
    // Goes through two indices: if texture 2 has source 0, the picture is pictures_[0]. A texture
    // without a source has -1 there and throws.
    if (base.baseColorTexture.index != -1) {
      material->main_texture = At(
          pictures_, At(model_.textures, base.baseColorTexture.index, "texture").source, "picture");
    }
    material->cutoff = static_cast<float>(std::clamp(source.alphaCutoff, 0.0, 1.0));
    material->double_sided = source.doubleSided;
    return material;
  }

  // Declared before visited_, which the constructor sizes from it.
  const tinygltf::Model model_;
  std::vector<bool> visited_;
  std::vector<TexturePtr> pictures_;
  std::map<int, std::vector<Surface>> meshes_;
};

}  // namespace

std::vector<ModelNode> ImportGlb(std::string_view bytes) { return Importer(bytes).TopNodes(); }

}  // namespace engine
