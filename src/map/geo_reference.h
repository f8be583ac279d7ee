#pragma once

#include "core/guide.h"

namespace guide {

class ExploreLogic;

// An exact decimal number: a magnitude of up to 96 bits over a power of ten up to 28.
struct Decimal {
  __extension__ using Magnitude = unsigned __int128;

  // Such as "-73.2512"; none for anything else.
  static std::optional<Decimal> Parse(std::string_view text);
  // Wide enough to keep the difference of two close coordinates.
  long double ToReal() const;
  float ToFloat() const { return static_cast<float>(ToReal()); }

  Magnitude magnitude = 0;
  int scale = 0;
  bool negative = false;
};

// A decimal that is stored as four 32-bit words: magnitude low to high, then scale and sign.
struct SerializableDecimal {
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  Decimal value;
  std::vector<int32_t> data;
};

// Ties its object's place in the scene to a place on earth.
class GPSReferencePoint : public Component {
 public:
  SerializableDecimal Latitude, Longitude;
};

// A development aid: keeps its object's coordinates, ready to paste into a test track.
class GPSLocator : public Component {
 public:
  double Latitude = 0;
  double Longitude = 0;
  std::string LocationString;
  Handle<ExploreLogic> el;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace guide
