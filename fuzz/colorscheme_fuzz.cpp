// The colour-scheme store "all.col". The input's first line is the key a configuration file asks
// for, the rest is the store.

#include <algorithm>

#include "colorscheme/scheme_fallback.h"
#include "colorscheme/scheme_store.h"
#include "fuzz_support.h"

namespace {

using colorscheme::SchemeColorTable;

bool AllRgb(const SchemeColorTable& colours) { return std::all_of(colours.begin(), colours.end(), fuzz::IsRgb); }

void CheckLoad(const colorscheme::SchemeStore& store, const std::string& key) {
  const colorscheme::ShownScheme shown = colorscheme::LoadSchemeOrDefault(store, key);
  FUZZ_CHECK(AllRgb(shown.colors));
  FUZZ_CHECK(shown.message.empty() ? shown.key == key : shown.key == colorscheme::kDefaultSchemeKey);

  const colorscheme::SchemeReadResult read = store.ReadSchemeForDialog(key, SchemeColorTable{});
  FUZZ_CHECK(read.ok == read.message.empty());
  if (read.ok && !colorscheme::SameSchemeKey(key, colorscheme::kDefaultSchemeKey)) FUZZ_CHECK(AllRgb(read.colors));
  if (!read.ok) FUZZ_CHECK(read.colors == SchemeColorTable{});
}

bool Blank(const std::string& name) { return name.find_first_not_of(" \t") == std::string::npos; }

// A listed scheme that reads whole and is written back as read reads the same, and the list
// stays as it was. (A blank entry names nothing to replace.)
void CheckReplace(const colorscheme::SchemeStore& store) {
  const std::vector<std::string> names = store.SchemeNames();
  for (std::size_t i = 0; i < std::min<std::size_t>(names.size(), 3); ++i) {
    if (Blank(names[i])) continue;
    const std::string key = store.KeyOfEntry(names[i]);
    const colorscheme::SchemeReadResult read = store.ReadSchemeForDialog(key, SchemeColorTable{});
    if (!read.ok || colorscheme::SameSchemeKey(key, colorscheme::kDefaultSchemeKey)) continue;
    const colorscheme::SchemeChangeResult replaced = store.ReplaceScheme(names[i], read.colors);
    FUZZ_CHECK(replaced.outcome == colorscheme::SchemeChange::kReplaced);
    const colorscheme::SchemeReadResult again = store.ReadSchemeForDialog(key, SchemeColorTable{});
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(again.colors == read.colors);
    FUZZ_CHECK(store.SchemeNames() == names);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::size_t lineEnd = bytes.find('\n');
  const std::string key(bytes.substr(0, lineEnd));
  const std::string_view file = lineEnd == std::string_view::npos ? std::string_view() : bytes.substr(lineEnd + 1);
  for (const colorscheme::KeyMatch match : {colorscheme::KeyMatch::kIgnoreCaseAndBlanks, colorscheme::KeyMatch::kExact}) {
    fuzz::WriteScratch(colorscheme::kSchemeFileName, file);
    const colorscheme::SchemeStore store(fuzz::ScratchFolder(), match);
    CheckLoad(store, key);
    CheckReplace(store);
  }
  return 0;
}
