#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable, with a trailing separator.
std::string ExecutableFolder();

// Makes folder the current directory and returns it with a trailing separator, as AppPath.
std::string EnterProgramFolder(const std::string& folder);

// The user's name: USERNAME, else USER, else LOGNAME, else "".
std::string UserName();
// The machine's host name.
std::string ComputerName();

}  // namespace platform
