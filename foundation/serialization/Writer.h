#pragma once

#include <concepts>
#include <cstdint>

#include "foundation/serialization/Migratable.h"

namespace tindrel {

// Turns a live object into its document and stamps the version it produces.
template <class TSource, class TDocument>
    requires std::derived_from<TDocument, Migratable>
class Writer {
public:
    int32_t MinVersion = 1;

    virtual ~Writer() = default;

    virtual int32_t Version() const = 0;
    virtual TDocument WriteData(const TSource& source) = 0;

    TDocument Serialize(const TSource& source) {
        TDocument document = WriteData(source);
        document.Version = Version();
        return document;
    }
};

}  // namespace tindrel
