/*
 * Checks the shipped colour-scheme file in the program folder. Every listed scheme must load, and
 * every name must already be its lower-case key. The schemes the programs default to must be
 * present, the default scheme must match the built-in rows once derived, and the file must hold no
 * blank line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "colorscheme/scheme_store.h"
#include "common/testing/program_folder_test.h"

namespace colorscheme {
namespace {

// The shipped file, copied into the program folder from the data folder.
class ShippedSchemesTest : public common::testing::ProgramFolderTest {};

TEST_F(ShippedSchemesTest, EverySchemeLoadsAndTheDefaultsOfThePrograms) {
  const SchemeStore store(ctx->AppPath);
  const std::vector<std::string> names = store.SchemeNames();
  EXPECT_GE(names.size(), 8u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(name, SchemeKeyOf(name).substr(0, name.size())) << "keys are stored in lower case";
    const SchemeReadResult load = store.LoadColorScheme(name + ".col");
    EXPECT_TRUE(load.ok) << load.message;
  }
  for (const char* key : {"default.col", "xp.col", "winclassic.col"}) {
    // Each key loses its four-character ".col" ending, so "xp.col" is looked up as "xp" among the
    // listed names.
    EXPECT_NE(std::find(names.begin(), names.end(), std::string(key).substr(0, std::string(key).size() - 4)),
              names.end())
        << key;
  }
  EXPECT_EQ(store.LoadColorScheme("default.col").colors, DeriveSchemeRows(BuiltInDefaultScheme()));
  EXPECT_EQ(ReadFile("all.col").find("\r\n\r\n"), std::string::npos);
}

}  // namespace
}  // namespace colorscheme
