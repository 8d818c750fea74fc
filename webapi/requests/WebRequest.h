#pragma once

namespace tindrel {

// The base of every request record written as the request JSON.
struct WebRequest {};

}  // namespace tindrel
