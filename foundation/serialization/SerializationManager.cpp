/*
 * Holds the throwing half of SerializationManager's version checks outside the template; the
 * reason code lets callers tell the cases apart without reading the message.
 */
#include "foundation/serialization/SerializationManager.h"

#include "foundation/serialization/DocumentVersionException.h"

namespace tindrel::detail {

// The message is fixed, so the minimum goes unused; the rejected version travels in the exception.
void ThrowBelowMinimum(int32_t version, int32_t minVersion) {
    (void)minVersion;
    throw DocumentVersionException(DocumentVersionException::EReason::BelowMinimum, version,
                                   "[SerializationManager] Current version can't be less 1");
}

void ThrowNewerThanCurrent(int32_t version, int32_t current) {
    throw DocumentVersionException(DocumentVersionException::EReason::NewerThanCurrent, version,
                                   "[SerializationManager] Document version " + std::to_string(version) +
                                       " is newer than the supported version " + std::to_string(current));
}

// Names the step that is missing, not the document's first version: going from 1 to 3 without a
// migration for 2 reports 2.
void ThrowNoMigration(int32_t version) {
    throw DocumentVersionException(DocumentVersionException::EReason::NoMigration, version,
                                   "[SerializationManager] No migration from version " + std::to_string(version));
}

}  // namespace tindrel::detail
