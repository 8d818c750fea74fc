#pragma once

#include <string>

namespace tindrel::sdk {

// The store's settings of the run. The license key identifies the app to the
// store; it is a secret, read from the environment, empty in committed
// content and never logged.
struct BillingStoreSettings {
    std::string LicenseKey;

    // TINDREL_STORE_LICENSE_KEY, when set.
    static BillingStoreSettings FromEnvironment();
};

}  // namespace tindrel::sdk
