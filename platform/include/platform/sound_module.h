#pragma once

// The entry points of the sound module (suite_sound.so in the program folder). Programs load it on
// their first sound, so none of them links an audio library at start. Plain C, so that the loader
// resolves the names without knowing the module's C++ types.

extern "C" {

// A player, or null when the machine has no audio output.
using SuiteSoundOpen = void* (*)();
// Starts playing the file at path (UTF-8, a whole path, never a command) without waiting for it.
using SuiteSoundPlay = void (*)(void* player, const char* path);
using SuiteSoundClose = void (*)(void* player);

}

namespace platform {

inline constexpr char kSoundModuleFile[] = "suite_sound.so";
inline constexpr char kSoundOpenSymbol[] = "suite_sound_open";
inline constexpr char kSoundPlaySymbol[] = "suite_sound_play";
inline constexpr char kSoundCloseSymbol[] = "suite_sound_close";

}  // namespace platform
