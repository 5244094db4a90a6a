#include "colorscheme/scheme_fallback.h"

#include <algorithm>
#include <cctype>

namespace colorscheme {

ShownScheme LoadSchemeOrDefault(const SchemeStore& store, const std::string& key, SchemeRows rows) {
  const auto load = [&store, rows](const std::string& wanted) {
    return rows == SchemeRows::kStored ? store.ReadStoredScheme(wanted, BuiltInDefaultScheme()) : store.LoadColorScheme(wanted);
  };
  ShownScheme shown;
  shown.key = key;
  SchemeReadResult read = load(key);
  if (!read.ok) {
    shown.message = read.message;
    // A file in use by another program keeps the scheme its key names; the built-in colours stand
    // in meanwhile, as the file's own default is out of reach too.
    if (!read.held) {
      shown.key = kDefaultSchemeKey;
      read = load(kDefaultSchemeKey);
    }
    if (!read.ok) {
      read.colors = rows == SchemeRows::kStored ? BuiltInDefaultScheme() : DeriveSchemeRows(BuiltInDefaultScheme());
    }
  }
  shown.colors = read.colors;
  return shown;
}

bool IsDefaultSchemeName(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper.find("DEFAULT") != std::string::npos;
}

}  // namespace colorscheme
