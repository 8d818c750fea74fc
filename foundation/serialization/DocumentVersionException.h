#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"

namespace tindrel {

// A document whose version the reader cannot bring to its own: the callers
// tell a document from a newer build (kept, never downgraded) from one that
// is broken.
class DocumentVersionException : public core::Exception {
public:
    enum class EReason { BelowMinimum, NewerThanCurrent, NoMigration };

    DocumentVersionException(EReason reason, int32_t version, const std::string& message)
        : core::Exception(message), _reason(reason), _version(version) {}

    EReason Reason() const { return _reason; }
    int32_t DocumentVersion() const { return _version; }

private:
    EReason _reason;
    int32_t _version;
};

}  // namespace tindrel
