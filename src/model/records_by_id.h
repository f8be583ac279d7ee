#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace guide {

// Shared records by their `id`, in the order added. Look-ups give null where nothing matches.
template <class Record>
class RecordsById {
 public:
  using Ptr = std::shared_ptr<Record>;

  // False when the id is taken: the first record keeps it.
  bool Add(const Ptr& record) {
    if (!by_id_.try_emplace(record->id, record).second) return false;
    in_order_.push_back(record);
    return true;
  }
  void Remove(const Ptr& record) {
    if (std::erase(in_order_, record) > 0) by_id_.erase(record->id);
  }

  Ptr Find(int id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? nullptr : found->second;
  }
  Ptr At(int index) const { return index >= 0 && index < size() ? in_order_[index] : nullptr; }
  const std::vector<Ptr>& all() const { return in_order_; }
  int size() const { return static_cast<int>(in_order_.size()); }

 private:
  std::unordered_map<int, Ptr> by_id_;
  std::vector<Ptr> in_order_;
};

}  // namespace guide
