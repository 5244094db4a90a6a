/*
 * Tests scheme loading with fallbacks. A stored key loads as it is. A key not stored falls back to
 * the default scheme and carries the store's own message. A file that cannot be read yields the
 * built-in default. Default names are recognised in any letter case.
 */
#include <gtest/gtest.h>

#include "colorscheme/scheme_fallback.h"
#include "common/testing/program_folder_test.h"

namespace colorscheme {
namespace {

using SchemeFallbackTest = common::testing::ProgramFolderTest;

// A block is the key line followed by kSchemeRowCount rows, each with the given red and the row
// index as green, so two blocks differ only by red.
std::string Block(const std::string& key, int red) {
  std::string text = key + "\r\n";
  for (int row = 0; row < kSchemeRowCount; ++row) text += SchemeRowText(platform::RGB(red, row, 0)) + "\r\n";
  return text;
}

TEST_F(SchemeFallbackTest, AKeyNotStoredGivesTheDefaultSchemeAndSaysSo) {
  WriteFile(kSchemeFileName, Block("default.col", 10) + Block("sea.col", 20));
  const SchemeStore store(ctx->AppPath);
  const ShownScheme sea = LoadSchemeOrDefault(store, "sea.col");
  EXPECT_EQ(sea.key, "sea.col");
  EXPECT_EQ(sea.message, "");
  EXPECT_EQ(sea.colors, store.LoadColorScheme("sea.col").colors);

  const ShownScheme gone = LoadSchemeOrDefault(store, "gone.col");
  EXPECT_EQ(gone.key, kDefaultSchemeKey);
  // The message passed on is the very one the store gives for the missing key.
  EXPECT_EQ(gone.message, store.LoadColorScheme("gone.col").message);
  EXPECT_EQ(gone.colors, store.LoadColorScheme(kDefaultSchemeKey).colors);
}

TEST_F(SchemeFallbackTest, WithoutAReadableFileTheBuiltInDefaultServes) {
  // A default block with a single short row cannot be read as a full scheme.
  WriteFile(kSchemeFileName, "default.col\r\n 1; 2\r\n");
  const ShownScheme shown = LoadSchemeOrDefault(SchemeStore(ctx->AppPath), "sea.col");
  EXPECT_EQ(shown.key, kDefaultSchemeKey);
  EXPECT_EQ(shown.colors, DeriveSchemeRows(BuiltInDefaultScheme()));
}

TEST(SchemeFallback, DefaultNamesInAnyCase) {
  EXPECT_TRUE(IsDefaultSchemeName("default.col"));
  // Mixed case and words other than the bare key still count as a default name.
  EXPECT_TRUE(IsDefaultSchemeName("My DeFault"));
  EXPECT_FALSE(IsDefaultSchemeName("xp.col"));
}

}  // namespace
}  // namespace colorscheme
