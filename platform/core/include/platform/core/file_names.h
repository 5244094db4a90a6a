#pragma once

#include <optional>
#include <string>

namespace platform {

// True only for an existing regular file of exactly this name (no pattern matching); false for
// "", for folders and for anything that cannot be examined.
bool FileExists(const std::string& name);

// The first free numbered variant of name: "dir/savedgame.gam" gives "dir/savedgame;01.gam" when
// that is free, then ;02 and so on; a name already numbered ;07 continues with ;08 .. ;99 and then
// ;01. Only the file name is numbered, never a folder above it. Any existing entry (file, folder,
// hidden file) counts as taken. Each of the 99 numbers is tried once; when all are taken there is
// no free name.
std::optional<std::string> NextFreeFileName(const std::string& name);

}  // namespace platform
