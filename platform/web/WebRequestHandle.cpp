/*
 * Lets a caller withdraw from an exchange or ask after it through two shared flags; an empty
 * handle ignores Cancel and is never pending.
 */
#include "platform/web/WebRequestHandle.h"

#include <utility>

namespace tindrel::web {

WebRequestHandle::WebRequestHandle(std::shared_ptr<WebExchangeState> state) : _state(std::move(state)) {}

void WebRequestHandle::Cancel() {
    if (_state && !_state->Finished) _state->Cancelled = true;
}

bool WebRequestHandle::IsPending() const {
    return _state && !_state->Finished && !_state->Cancelled;
}

}  // namespace tindrel::web
