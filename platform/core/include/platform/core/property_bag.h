#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The persisted properties of a reusable control, kept in memory under string keys. An absent key
// reads as the caller's default, and writing a value equal to its default removes the key, so
// only changed values are stored.
class PropertyBag {
 public:
  using Value = std::variant<std::int64_t, double, bool, std::string>;

  template <typename T>
  T Read(const std::string& key, const T& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* v = std::get_if<Stored<T>>(&it->second)) return static_cast<T>(*v);
    return fallback;
  }

  template <typename T>
  void Write(const std::string& key, const T& value, const T& fallback) {
    if (value == fallback) {
      values_.erase(key);
    } else {
      values_[key] = static_cast<Stored<T>>(value);
    }
  }

  bool Contains(const std::string& key) const { return values_.count(key) != 0; }
  std::size_t Size() const { return values_.size(); }
  void Clear() { values_.clear(); }

 private:
  // Whole numbers of any width are stored as 64 bits; text as std::string.
  template <typename T>
  using Stored = std::conditional_t<
      std::is_same_v<T, bool>, bool,
      std::conditional_t<std::is_integral_v<T>, std::int64_t,
                         std::conditional_t<std::is_floating_point_v<T>, double, std::string>>>;

  std::map<std::string, Value> values_;
};

}  // namespace platform
