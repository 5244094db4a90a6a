/*
 * Gives every new context a recording sound player and a modal-dialogs object.
 */
#include "common/program_context.h"

namespace common {

ProgramContext::ProgramContext()
    : sound(std::make_unique<platform::RecordingSoundPlayer>()),
      dialogs(std::make_unique<platform::ModalDialogs>()) {}

}  // namespace common
