#include "platform/web/CurlBlockingWebTransport.h"

#include "platform/web/CurlExchange.h"

namespace tindrel::web {

CurlBlockingWebTransport::CurlBlockingWebTransport() {
    EnsureCurlReady();
}

WebResult CurlBlockingWebTransport::SendAndWait(const WebRequest& request) {
    CurlExchange exchange(request);
    if (exchange.IsRefused()) return exchange.Refusal();
    return exchange.Finish(curl_easy_perform(exchange.Easy()));
}

}  // namespace tindrel::web
