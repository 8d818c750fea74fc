#pragma once

namespace tindrel {

// The base of every reply record. The reply's "Status" is read into a
// separate status record, never into the reply itself.
struct WebReply {};

}  // namespace tindrel
