#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Base of every versioned document. The version tells the reader which
// migrations the text needs before it can fill the current record.
struct Migratable {
    // Written as "__version"; 0 until a writer stamps it.
    int32_t Version = 0;

    static constexpr auto JsonFields() { return json::Fields(json::Field("__version", &Migratable::Version)); }
};

}  // namespace tindrel
