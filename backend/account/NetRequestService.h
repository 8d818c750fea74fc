#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/web/IWebRequestService.h"

namespace tindrel {

class INetRequestService {
public:
    using Success = std::function<void(const std::string& body)>;
    using Failure = std::function<void()>;

    virtual ~INetRequestService() = default;
    // Puts the values, percent-encoded, in place of "{0}", "{1}" ... and sends the GET.
    virtual void GetRequest(const std::string& addressFormat, Success onSuccess, Failure onFailure,
                            const std::vector<std::string>& values) = 0;
    // A plain GET; a network or HTTP error calls onFailure when one is given.
    virtual void GetRequest(const std::string& address, Success onSuccess, Failure onFailure) = 0;
};

// Plain GET requests to outside services that are not the backend.
class NetRequestService final : public INetRequestService {
public:
    using Deps = di::Inject<web::IWebRequestService>;
    static constexpr int TimeoutSeconds = 60;

    explicit NetRequestService(std::shared_ptr<web::IWebRequestService> service) : _service(std::move(service)) {}

    void GetRequest(const std::string& addressFormat, Success onSuccess, Failure onFailure,
                    const std::vector<std::string>& values) override;
    void GetRequest(const std::string& address, Success onSuccess, Failure onFailure) override;

    // The address with the values, percent-encoded, in place of their placeholders.
    static std::string FormatAddress(const std::string& addressFormat, const std::vector<std::string>& values);

private:
    std::shared_ptr<web::IWebRequestService> _service;
};

}  // namespace tindrel
