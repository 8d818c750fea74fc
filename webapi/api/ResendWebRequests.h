#pragma once

#include <memory>

#include "webapi/api/ResponseResolverFactory.h"
#include "webapi/state/IAuthorazationService.h"
#include "webapi/state/IWebUnprocessedRequest.h"
#include "webapi/transport/SecretMask.h"

namespace tindrel {

// Sends every queued request again, all at once, each with the current token;
// each entry leaves the queue when its reply has been handled. Nothing is sent
// while there is no token, since the entries would only fail again.
class ResendWebRequests {
public:
    ResendWebRequests(std::shared_ptr<const ResponseResolverFactory> factory,
                      std::shared_ptr<IWebUnprocessedRequest> queue,
                      std::shared_ptr<IAuthorazationService> authorization, ClientSecrets secrets)
        : _factory(std::move(factory)),
          _queue(std::move(queue)),
          _authorization(std::move(authorization)),
          _secrets(std::move(secrets)) {}

    void Resend();

private:
    std::shared_ptr<const ResponseResolverFactory> _factory;
    std::shared_ptr<IWebUnprocessedRequest> _queue;
    std::shared_ptr<IAuthorazationService> _authorization;
    ClientSecrets _secrets;
};

}  // namespace tindrel
