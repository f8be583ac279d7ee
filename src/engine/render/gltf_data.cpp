/*
 * Turns the bytes of a binary glTF file into a tinygltf model and gives bounds-checked access to
 * the data in it. Parse looks over the header and the JSON itself before it lets the library load
 * them, and reports a failure of either as one runtime_error. ReadAccessor finds its bytes through
 * BytesOfView and widens every component type to double, so callers need not know how numbers are
 * stored. A view from BytesOfView points into the model, which must outlive it.
 */
#include "engine/render/gltf_data.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/text/strings.h"

namespace engine::gltf {
namespace {

// The file's own header of 12 bytes, then the length and type of the JSON chunk, 4 bytes each.
constexpr size_t kHeaderSize = 20;
constexpr int kDeepestNesting = 64;

// Copies instead of casting the pointer, because the bytes need not be aligned for T. The caller
// must have checked that sizeof(T) bytes are there.
template <class T>
T Load(const char* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Normalized integers are divided by the largest value of T: a uint8_t of 255 gives 1, and an
// int8_t of -128 gives -128 / 127, about -1.008, which is raised to -1.
template <class T>
double LoadInteger(const char* bytes, bool normalized) {
  const double value = Load<T>(bytes);
  return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double LoadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return LoadInteger<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return LoadInteger<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return LoadInteger<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return LoadInteger<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return Load<uint32_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Load<float>(bytes);
  }
  throw std::runtime_error("an accessor has an unknown component type");
}

// What the exporters call the compressions that a model may require, and that it cannot be read
// without.
constexpr std::pair<std::string_view, std::string_view> kCompressions[] = {
    {"KHR_draco_mesh_compression", "Draco mesh compression"},
    {"EXT_meshopt_compression", "meshopt compression"},
    {"KHR_meshopt_compression", "meshopt compression"},
};
constexpr std::string_view kReadableExtensions[] = {"KHR_materials_unlit"};

// Throws at the first required extension that is not readable. An entry that is not a string is
// dumped as JSON, so that the message can still show it. The kind stays empty unless the name is a
// known compression.
void RefuseRequiredExtensions(const nlohmann::json& document) {
  for (const auto& extension : document.value("extensionsRequired", nlohmann::json::array())) {
    const std::string name =
        extension.is_string() ? extension.get<std::string>() : extension.dump();
    if (std::ranges::find(kReadableExtensions, name) != std::end(kReadableExtensions)) continue;
    std::string kind;
    for (const auto& [known, description] : kCompressions) {
      if (known == name) kind = fmt::format(" ({})", description);
    }
    Expect(false, "it requires the extension \"{}\"{}, which is not supported; export it without",
           name, kind);
  }
}

// Everything must be inside the file: it is read from memory, and nothing else is opened.
void RefuseOutsideData(const nlohmann::json& document, const char* list, std::string_view what) {
  const nlohmann::json& entries = document.value(list, nlohmann::json::array());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].is_object() || !entries[i].contains("uri")) continue;
    const std::string uri =
        entries[i]["uri"].is_string() ? entries[i]["uri"].get<std::string>() : "";
    const std::string where =
        uri.starts_with("data:") ? "a data URI" : fmt::format("the outside file \"{}\"", uri);
    Expect(false, "{} {} is {}; expected it embedded in the binary chunk", what, i, where);
  }
}

// The library trusts the chunk lengths, the nesting and the ranges of embedded pictures.
void CheckBeforeParsing(std::string_view bytes) {
  Expect(bytes.size() >= kHeaderSize && bytes.starts_with("glTF"), "expected a binary glTF file");
  // Held as size_t, so where that has 64 bits, adding the header size to a length near 2^32 does
  // not wrap round.
  const size_t length = Load<uint32_t>(&bytes[8]), json_length = Load<uint32_t>(&bytes[12]);
  Expect(length <= bytes.size() && kHeaderSize + json_length <= length, "the file is cut short");
  // What follows the JSON within the declared length is either nothing or a chunk with its own 8
  // bytes of length and type. With 108 bytes left, that chunk may claim at most 100.
  const std::string_view rest = bytes.substr(0, length).substr(kHeaderSize + json_length);
  Expect(rest.empty() || (rest.size() >= 8 && Load<uint32_t>(rest.data()) <= rest.size() - 8),
         "the file is cut short");

  // The parser calls this with the current depth as it goes, so throwing here stops it early. The
  // final false of parse turns off its own exceptions: malformed JSON then gives a discarded
  // value, which is not an object.
  const auto shallow = [](int depth, auto, const auto&) {
    Expect(depth < kDeepestNesting, "the document is nested too deeply");
    return true;
  };
  const auto document =
      nlohmann::json::parse(bytes.substr(kHeaderSize, json_length), shallow, false);
  Expect(document.is_object(), "its JSON chunk is malformed");
  RefuseRequiredExtensions(document);
  RefuseOutsideData(document, "buffers", "buffer");
  RefuseOutsideData(document, "images", "picture");
  const nlohmann::json& scenes = document.value("scenes", nlohmann::json::array());
  Expect(scenes.is_array() && !scenes.empty(),
         "the file has no scene; expected a scene whose nodes are the model");
  for (const auto& buffer : document.value("buffers", nlohmann::json::array())) {
    Expect(buffer.is_object() && buffer.value("byteLength", 0.0) >= 1, "a buffer is empty");
  }
}

}  // namespace

// Exceptions from the checks and from the library are caught and leave loaded false, so they reach
// the caller the same way as an error the library returns: as one line of text.
tinygltf::Model Parse(std::string_view bytes) {
  tinygltf::TinyGLTF loader;
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  // Pictures are decoded later from their buffer views, and no other file is ever opened.
  loader.SetImageLoader(
      [](auto*, int, auto*, auto*, int, int, const unsigned char*, int, void*) { return true; },
      nullptr);
  loader.SetFsCallbacks({});
  tinygltf::Model model;
  std::string error, warning;
  bool loaded = false;
  try {
    CheckBeforeParsing(bytes);
    loaded = loader.LoadBinaryFromMemory(&model, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()));
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  Expect(loaded, "{}", ReplaceAll(Trimmed(error), "\n", " "));
  return model;
}

std::string_view BytesOfView(const tinygltf::Model& model, int view_index) {
  const auto& view = At(model.bufferViews, view_index, "buffer view");
  const auto& data = At(model.buffers, view.buffer, "buffer").data;
  // The offset is checked first, so the subtraction cannot wrap, and offset plus length is never
  // summed. In a buffer of 100 bytes, a view at 40 may have up to 60.
  Expect(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
         "buffer view {} reaches past its buffer", view_index);
  return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<glm::dvec4> ReadAccessor(const tinygltf::Model& model, int index) {
  constexpr double kLargestValue = 1e10;
  const auto& accessor = At(model.accessors, index, "accessor");
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int component_size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  Expect(components >= 1 && components <= 4 && component_size > 0 && !accessor.sparse.isSparse,
         "accessor {} is of a kind that is not supported", index);

  const std::string_view bytes = BytesOfView(model, accessor.bufferView);
  const size_t size = static_cast<size_t>(components) * component_size;
  // A stride of 0 means tightly packed, so the element size takes its place. Indexing bufferViews
  // directly is fine here because BytesOfView has already checked the index.
  const size_t stride = std::max(model.bufferViews[accessor.bufferView].byteStride, size);
  // The room is what the view holds from the accessor's offset on. Only the last element needs no
  // full stride: with 96 bytes of room, elements of 12 and a stride of 16, (96 - 12) / 16 = 5, so
  // 6 elements fit and the last ends at 92. The tests for a zero count and for enough room come
  // first, to keep both subtractions from wrapping.
  const size_t room = bytes.size() - std::min(accessor.byteOffset, bytes.size());
  Expect(accessor.count == 0 || (room >= size && accessor.count - 1 <= (room - size) / stride),
         "accessor {} reaches past its buffer view", index);

  std::vector<glm::dvec4> elements(accessor.count, {0, 0, 0, 1});
  for (size_t i = 0; i < elements.size(); ++i) {
    for (int c = 0; c < components; ++c) {
      elements[i][c] =
          LoadComponent(&bytes[accessor.byteOffset + i * stride + c * component_size], accessor);
      // Negated so that NaN, which compares false with everything, is refused too.
      if (!(std::abs(elements[i][c]) < kLargestValue))
        Expect(false, "accessor {} holds an absurd number", index);
    }
  }
  return elements;
}

}  // namespace engine::gltf
