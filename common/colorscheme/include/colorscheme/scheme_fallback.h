#pragma once

// What a program shows when the scheme it names cannot be loaded.

#include <string>
#include <string_view>

#include "colorscheme/scheme_store.h"

namespace colorscheme {

// How a program takes the rows of a scheme.
enum class SchemeRows {
  kDerived,  // rows 3 and 5 derived from rows 2 and 4 (LoadColorScheme)
  kStored,   // all 13 rows as stored (ReadStoredScheme)
};

struct ShownScheme {
  // The colours to show, taken as SchemeRows says.
  SchemeColorTable colors{};
  // The key now in use: the one asked for, or "default.col" after a failure; the one asked for
  // while all.col is in use by another program, whose built-in default colours then stand in.
  std::string key;
  // The notice to show when the scheme asked for could not be loaded; "" otherwise.
  std::string message;
};

// The scheme of key; when it cannot be loaded, the default scheme (the built-in copy when the
// file's own default is missing or damaged too), so that what the window shows is what the key
// names. A file that another program holds keeps the key, and shows the built-in default.
ShownScheme LoadSchemeOrDefault(const SchemeStore& store, const std::string& key,
                                SchemeRows rows = SchemeRows::kDerived);

// Whether a scheme name names a default scheme ("DEFAULT" in any mix of cases): such a scheme
// leaves the menu bar in its system colour.
bool IsDefaultSchemeName(std::string_view name);

}  // namespace colorscheme
