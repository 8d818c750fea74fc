#include "webapi/api/DummyWebCallbacks.h"

#include <string>

#include "platform/core/Log.h"

namespace tindrel {

namespace {

void Write(std::string_view callback, const std::string& value) {
    core::Log::Info("DummyWebCallbacks", std::string(callback) + " " + value);
}

// What a reply's line shows after the callback's name: the code, unless the
// record says more.
std::string Shown(const auto&, ValtorApiErrorCode errorCode) { return errorCode.ToString(); }
std::string Shown(const KeepAliveReply&, ValtorApiErrorCode) { return "KeepAliveReply"; }
std::string Shown(const ClientActualVersionReply& reply, ValtorApiErrorCode) { return std::to_string(reply.Version); }
std::string Shown(const TimeReply& reply) { return std::to_string(reply.Time); }

}  // namespace

#define TINDREL_DUMMY_CODED(Name, Reply) \
    void DummyWebCallbacks::Name(const Reply& reply, ValtorApiErrorCode errorCode) { Write(#Name, Shown(reply, errorCode)); }
#define TINDREL_DUMMY_UNCODED(Name, Reply) \
    void DummyWebCallbacks::Name(const Reply& reply) { Write(#Name, Shown(reply)); }
TINDREL_WEB_CALLBACKS(TINDREL_DUMMY_CODED, TINDREL_DUMMY_UNCODED)
#undef TINDREL_DUMMY_CODED
#undef TINDREL_DUMMY_UNCODED

}  // namespace tindrel
