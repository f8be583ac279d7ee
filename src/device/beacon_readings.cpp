/*
 * Turns the beacon plugin's text readings into a short list of nearby POIs. Merge parses each
 * reading and keeps one smoothed distance and a count per major and minor pair. ClosestPois picks
 * the nearest settled beacons from that table, finds the major that is closest on average and asks
 * the lookup for POIs in reach. The winner stays in curMajor and affects which beacons count in
 * the next call.
 */
#include "device/beacon_readings.h"

#include "engine/text/strings.h"

namespace guide {
namespace {

constexpr float kOutOfRange = 100;
constexpr int64_t kStaleSeconds = 120;
constexpr int kMostMerged = 40;
// A beacon counts once it has more readings than this, or while its major is the closest.
constexpr int kUnsettledReadings = 5;
constexpr size_t kMostCandidates = 6;
constexpr size_t kEnoughPois = 4;

struct Candidate {
  int major;
  int minor;
  float distance;
};

// The plugin may write a whole number with a fraction, as in "12.0".
std::optional<int> ParseId(std::string_view text) {
  const auto number = ParseNumber<double>(text);
  // Converting a double beyond the range of int is undefined, so such numbers are refused first. A
  // fraction is cut off: "12.7" gives 12.
  if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

// Halves towards each new distance, so later candidates weigh more. Distances 8, 4 and 2 of one
// major give 8, then 6, then 4. With no candidates the result is 0.
int ClosestMajor(const std::vector<Candidate>& candidates) {
  std::map<int, float> averages;
  for (const Candidate& candidate : candidates) {
    float& average = averages.try_emplace(candidate.major, candidate.distance).first->second;
    average = (average + candidate.distance) * 0.5f;
  }
  int closest = 0;
  float limit = kOutOfRange;
  for (const Candidate& candidate : candidates) {
    if (averages[candidate.major] >= limit) continue;
    closest = candidate.major;
    limit = averages[closest];
  }
  return closest;
}

std::vector<PoiPtr> PoisInReach(const std::vector<Candidate>& candidates,
                                const BeaconReadings::PoiLookup& pois_of) {
  std::vector<PoiPtr> pois;
  for (const Candidate& candidate : candidates) {
    for (const PoiPtr& poi : pois_of(candidate.major, candidate.minor)) {
      // A POI is in reach when its trigger distance is at least the beacon's distance.
      if (poi->trigger_distance < candidate.distance) continue;
      pois.push_back(poi);
      if (pois.size() > kEnoughPois) break;
    }
  }
  return pois;
}

}  // namespace

void BeaconReadings::Merge(std::string_view beacon, int64_t now) {
  const std::vector<std::string> parts = Split(beacon, ',');
  if (parts.size() != 3) return;
  const auto major = ParseId(parts[0]), minor = ParseId(parts[1]);
  const auto distance = ParseNumber<float>(parts[2]);
  if (!major || !minor || !distance) return;

  // A reading this far away removes the beacon instead of being averaged in.
  if (*distance >= kOutOfRange) {
    majorMinorsReadings.erase({*major, *minor});
    return;
  }
  const Reading fresh{now, *distance, 1};
  const auto [entry, added] = majorMinorsReadings.try_emplace({*major, *minor}, fresh);
  if (added) return Log("BM:Added: {}", beacon);

  Reading& reading = entry->second;
  // An old or much merged average is replaced by the fresh reading, and its count returns to 1.
  // Otherwise the two are halved: 4 followed by 2 gives 3, with a count of 2.
  if (now - reading.time >= kStaleSeconds || reading.count > kMostMerged) {
    reading = fresh;
  } else {
    reading = {now, (*distance + reading.distance) * 0.5f, reading.count + 1};
  }
  Log("BM: Updated: {} avgd: {}", beacon, reading.distance);
}

std::vector<PoiPtr> BeaconReadings::ClosestPois(const PoiLookup& pois_of) {
  std::vector<Candidate> candidates;
  for (const auto& [key, reading] : majorMinorsReadings) {
    // curMajor is still the previous call's winner here. Its beacons count from their first
    // reading, others from their sixth.
    if (reading.count <= kUnsettledReadings && key.first != curMajor) continue;
    candidates.push_back({key.first, key.second, reading.distance});
  }
  std::ranges::stable_sort(candidates, {}, &Candidate::distance);
  candidates.resize(std::min(candidates.size(), kMostCandidates));
  // Farthest first, so that the nearest weigh most in their major's running average.
  std::ranges::reverse(candidates);
  curMajor = ClosestMajor(candidates);

  std::vector<Candidate> of_closest_major = candidates;
  std::erase_if(of_closest_major, [this](const Candidate& c) { return c.major != curMajor; });
  const std::vector<PoiPtr> pois = PoisInReach(of_closest_major, pois_of);
  // Beacons of other majors get their turn only when the closest major has no POI in reach.
  return pois.empty() ? PoisInReach(candidates, pois_of) : pois;
}

}  // namespace guide
