#include "platform/sdk/billing/BillingStoreSettings.h"

#include <cstdlib>

namespace tindrel::sdk {

BillingStoreSettings BillingStoreSettings::FromEnvironment() {
    BillingStoreSettings settings;
    if (const char* key = std::getenv("TINDREL_STORE_LICENSE_KEY")) settings.LicenseKey = key;
    return settings;
}

}  // namespace tindrel::sdk
