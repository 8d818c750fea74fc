#pragma once

namespace tindrel {

// How a request is sent and what happens when it fails.
enum class ResolverKind {
    // The request JSON in the query (or as the body of a PUT).
    Standard,
    // As standard, and a failed exchange is kept in the failed-request queue.
    Safe,
    // A bare GET of the path alone: no key, no application id, no JSON.
    Simple,
};

}  // namespace tindrel
