/*
 * Checks LoadSchemeOrDefault, which returns the scheme asked for or, when the store cannot load
 * it, the default key with the stored default's colours and the message of the failed load. When
 * the default block is damaged or absent, or all.col is missing, the built-in default stands in.
 * It passes through DeriveSchemeRows unless SchemeRows::kStored asks for rows as written. The
 * stored mode reports with the "Color Scheme" wording and the derived mode with "Colour Scheme".
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "colorscheme/scheme_fallback.h"
#include "common/testing/program_folder_test.h"

namespace colorscheme {
namespace {

using SchemeFallbackTest = common::testing::ProgramFolderTest;

// Builds one block: the key line, then kSchemeRowCount rows coloured RGB(red, row, 0), so a row's
// green part is its index and the red part tells blocks apart; "sea.col" with 20 gives row 3 as
// RGB(20, 3, 0).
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
  EXPECT_EQ(gone.message, store.LoadColorScheme("gone.col").message);
  EXPECT_EQ(gone.colors, store.LoadColorScheme(kDefaultSchemeKey).colors);
}

// A default that is damaged, missing from the file or without a file: the built-in copy stands in,
// and asked for by name it is reported as any other scheme the file lacks.
TEST_F(SchemeFallbackTest, WithoutADefaultInTheFileTheBuiltInServesAndTheDefaultAskedForIsReported) {
  const SchemeStore store(ctx->AppPath);
  // The cases: a default block cut short after a two-part row, a file holding only the key line of
  // sea.col, an empty file, and nullptr, which removes all.col; in the second case sea.col itself
  // is damaged, so both keys fall back.
  for (const char* file : std::initializer_list<const char*>{"default.col\r\n 1; 2\r\n", "sea.col\r\n", "", nullptr}) {
    SCOPED_TRACE(file ? file : "no all.col");
    if (file == nullptr) std::filesystem::remove(PathOf(kSchemeFileName));
    else WriteFile(kSchemeFileName, file);
    const ShownScheme sea = LoadSchemeOrDefault(store, "sea.col");
    EXPECT_EQ(sea.key, kDefaultSchemeKey);
    EXPECT_EQ(sea.colors, DeriveSchemeRows(BuiltInDefaultScheme()));
    const ShownScheme byDefault = LoadSchemeOrDefault(store, kDefaultSchemeKey);
    EXPECT_EQ(byDefault.key, kDefaultSchemeKey);
    EXPECT_EQ(byDefault.colors, DeriveSchemeRows(BuiltInDefaultScheme()));
    // Only the first line is compared, since a damaged block adds a second line after "\r" telling
    // where in all.col it failed.
    EXPECT_EQ(byDefault.message.substr(0, byDefault.message.find('\r')), "Colour Scheme: default.col not found");
  }
}

TEST_F(SchemeFallbackTest, StoredRowsComeAsWrittenWithTheSameFallback) {
  WriteFile(kSchemeFileName, Block("default.col", 10) + Block("sea.col", 20));
  const SchemeStore store(ctx->AppPath, KeyMatch::kExact);
  // kStored keeps rows 3 and 5 as written, so RGB(20, 3, 0) and RGB(20, 5, 0) come back where the
  // derived mode would recompute them.
  const ShownScheme sea = LoadSchemeOrDefault(store, "sea.col", SchemeRows::kStored);
  EXPECT_EQ(sea.message, "");
  EXPECT_EQ(sea.colors[3], platform::RGB(20, 3, 0));
  EXPECT_EQ(sea.colors[5], platform::RGB(20, 5, 0));

  const ShownScheme gone = LoadSchemeOrDefault(store, "gone.col", SchemeRows::kStored);
  EXPECT_EQ(gone.key, kDefaultSchemeKey);
  EXPECT_EQ(gone.message, "Color Scheme: gone.col not found");
  EXPECT_EQ(gone.colors[3], platform::RGB(10, 3, 0));

  // A default that is damaged, missing from the file or without a file: the built-in copy stands
  // in, and asked for by name it is reported as any other scheme the file lacks.
  for (const char* file : std::initializer_list<const char*>{"default.col\r\n 1; 2\r\n", "sea.col\r\n", "", nullptr}) {
    SCOPED_TRACE(file ? file : "no all.col");
    if (file == nullptr) std::filesystem::remove(PathOf(kSchemeFileName));
    else WriteFile(kSchemeFileName, file);
    EXPECT_EQ(LoadSchemeOrDefault(store, "sea.col", SchemeRows::kStored).colors, BuiltInDefaultScheme());
    const ShownScheme byDefault = LoadSchemeOrDefault(store, kDefaultSchemeKey, SchemeRows::kStored);
    EXPECT_EQ(byDefault.key, kDefaultSchemeKey);
    EXPECT_EQ(byDefault.colors, BuiltInDefaultScheme());
    EXPECT_EQ(byDefault.message.substr(0, byDefault.message.find('\r')), "Color Scheme: default.col not found");
  }
}

// No fixture is needed, since the name check reads no file.
TEST(SchemeFallback, DefaultNamesInAnyCase) {
  EXPECT_TRUE(IsDefaultSchemeName("default.col"));
  EXPECT_TRUE(IsDefaultSchemeName("My DeFault"));
  EXPECT_FALSE(IsDefaultSchemeName("xp.col"));
}

}  // namespace
}  // namespace colorscheme
