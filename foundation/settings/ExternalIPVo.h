#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// The device's public address as an outside look-up service reports it.
struct ExternalIPVo {
    std::string ip;
    std::string country;
    std::string cc;  // country code

    // "Germany(DE)/10.0.0.1"
    std::string ToString() const { return country + "(" + cc + ")/" + ip; }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("ip", &ExternalIPVo::ip), json::Field("country", &ExternalIPVo::country),
                            json::Field("cc", &ExternalIPVo::cc));
    }
};

}  // namespace tindrel
