/*
 * Binds the context by reference and moves in the product file name.
 */
#include "quandrel/ui/quandrel_state.h"

#include <utility>

namespace quandrel {


QuandrelState::QuandrelState(common::ProgramContext& context, std::string productFile)
    : ctx(context), ProductFile(std::move(productFile)) {}

}  // namespace quandrel
