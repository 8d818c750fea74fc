#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "foundation/persistence/LoadResult.h"

namespace tindrel {

// Sorts a failed document read into the load error the callers act on. Call
// only from inside a catch block: the current exception is examined.
ELoadError ClassifyDocumentError(std::exception_ptr error);
std::string DescribeDocumentError(std::string_view tag, std::exception_ptr error);

}  // namespace tindrel
