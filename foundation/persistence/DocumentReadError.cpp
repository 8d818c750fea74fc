/*
 * Turns a caught exception into a load error and a readable message. Both functions rethrow the
 * given pointer to reach its type, so it must not be null.
 */
#include "foundation/persistence/DocumentReadError.h"

#include "foundation/serialization/DocumentVersionException.h"
#include "platform/json/JsonException.h"

namespace tindrel {

ELoadError ClassifyDocumentError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DocumentVersionException& version) {
        switch (version.Reason()) {
            case DocumentVersionException::EReason::NewerThanCurrent:
                return ELoadError::NewerVersion;
            case DocumentVersionException::EReason::NoMigration:
                return ELoadError::Unmigratable;
            // A document below the minimum version counts as unreadable, not as lacking a
            // migration.
            case DocumentVersionException::EReason::BelowMinimum:
                return ELoadError::Unreadable;
        }
        // Reached only when Reason holds a value outside the cases above.
        return ELoadError::Unreadable;
    } catch (const json::JsonException&) {
        return ELoadError::Unreadable;
    } catch (...) {
        // Anything else was thrown by a migration step.
        return ELoadError::Unmigratable;
    }
}

// Tag "Profile" and the text "bad" give "[Profile] The save document cannot be read: bad".
std::string DescribeDocumentError(std::string_view tag, std::exception_ptr error) {
    std::string message = std::string("[").append(tag).append("] The save document cannot be read: ");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        message += exception.what();
    } catch (...) {
        // An exception not derived from std::exception has no text to append.
        message += "unknown error";
    }
    return message;
}

}  // namespace tindrel
