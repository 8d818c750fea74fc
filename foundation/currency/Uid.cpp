/*
 * Turns a Uid into readable text, keeping a negative sign.
 */
#include "foundation/currency/Uid.h"

namespace tindrel {

std::string Uid::ToString() const { return "Uid #" + std::to_string(_value); }

}  // namespace tindrel
