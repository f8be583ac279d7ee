#include "content/content_version.h"

#include "engine/storage/nrbf.h"

namespace guide {
namespace {

constexpr char kLibrary[] = "VisitorGuide, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kClass[] = "ContntVersion";

// In the stored order.
void ForEachField(auto& version, auto visit) {
  visit("name", version.name);
  visit("id", version.id);
  visit("kiosk_content", version.kiosk_content);
  visit("endpoint", version.endpoint);
  visit("geo_endpoint", version.geo_endpoint);
  visit("stream_endpoint", version.stream_endpoint);
  visit("onsite_host", version.onsite_host);
  visit("use_onsite_host", version.use_onsite_host);
  visit("guide_download_size_mb", version.guide_download_size_mb);
}

}  // namespace

std::string EncodeVersion(const ContntVersion& version) {
  engine::NrbfObject object{kLibrary, kClass};
  ForEachField(version, [&](const char* name, const auto& field) {
    object.members.push_back({name, field});
  });
  return engine::WriteNrbf(object);
}

std::optional<ContntVersion> DecodeVersion(std::string_view bytes) {
  const auto object = engine::ReadNrbf(bytes);
  if (!object) return std::nullopt;
  ContntVersion version;
  bool whole = true;
  ForEachField(version, [&]<class T>(const char* name, T& field) {
    const auto member = std::ranges::find(object->members, name, &engine::NrbfObject::Member::name);
    const T* value = member == object->members.end() ? nullptr : std::get_if<T>(&member->value);
    if (value) field = *value;
    whole &= value != nullptr;
  });
  if (!whole) return std::nullopt;
  return version;
}

}  // namespace guide
