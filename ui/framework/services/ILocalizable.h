#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/services/ILocalizedText.h"

namespace tindrel {

// The mark on a view's text field: the key of its text, or of the format of a
// dynamic text composed from values.
struct LocalizationAttribute {
    std::string Key;
    bool Dynamic = false;
};

struct LocalizableField {
    LocalizationAttribute Attribute;
    // May be empty: a field the view has not bound is skipped.
    std::shared_ptr<ILocalizedText> Text;
};

// A view whose text fields carry localization marks; it lists them, in
// declaration order.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual std::vector<LocalizableField> LocalizableFields() = 0;
};

class ILocalizationInjector {
public:
    virtual ~ILocalizationInjector() = default;
    virtual void Subscribe(ILocalizable& localizable) = 0;
};

}  // namespace tindrel
