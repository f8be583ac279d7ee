/*
 * Holds the look-ups that choose which text or picture of a record to show, and what stands in
 * when there is none. Searches by language share InLanguage, and the fallback differs from one
 * method to the next.
 */
#include "model/guide_records.h"

namespace guide {
namespace {

constexpr char kNoTranslation[] = "-";

const QvxLanguageDescriptor* InLanguage(const std::vector<QvxLanguageDescriptor>& descriptors,
                                        std::string_view code) {
  // The first exact match wins, so "en" does not find "en-US". The pointer leads into the vector
  // and lasts only until that changes.
  const auto found = std::ranges::find(descriptors, code, &QvxLanguageDescriptor::language_code);
  return found == descriptors.end() ? nullptr : &*found;
}

}  // namespace

const QvxLatObjects& WithTexts::FirstTexts() const {
  // Static, because a reference to it is returned.
  static const QvxLatObjects kNone;
  return lat_objects.empty() ? kNone : lat_objects.front();
}

std::optional<std::string> WithDescriptors::title(std::string_view language_code) const {
  const auto* descriptor = InLanguage(language_descriptors, language_code);
  // A missing language gives "-", but a descriptor without a title gives nullopt.
  return descriptor ? descriptor->title : kNoTranslation;
}

std::optional<std::string> WithDescriptors::text(std::string_view language_code) const {
  const auto* descriptor = InLanguage(language_descriptors, language_code);
  return descriptor ? descriptor->text : kNoTranslation;
}

const std::string& WithImages::FirstImagePath() const {
  static const std::string kNone;
  return images.empty() ? kNone : images.front().image;
}

std::string QvxKioskItem::text(std::string_view language_code) const {
  // The qualified name reaches the base's look-up; a bare text() would call itself.
  return WithDescriptors::text(language_code).value_or(kNoTranslation);
}

std::string QvxKioskItem::subtitle(std::string_view language_code) const {
  const auto* descriptor = InLanguage(subtitles, language_code);
  return descriptor ? descriptor->text.value_or("") : "";
}

std::string QvxFloor::Name() const {
  // Only the first descriptor counts. A title that is present but empty is still used.
  const bool described = !language_descriptors.empty() && language_descriptors[0].title;
  return described ? *language_descriptors[0].title : FirstTitle();
}

}  // namespace guide
