#pragma once

#include <string>

namespace tindrel::engine {

// What the system share sheet is given: a text sent to an app the player picks.
struct ShareRequest {
    std::string Subject;
    std::string Text;
    std::string MimeType = "text/plain";
    // Title of the chooser that lists the apps.
    std::string ChooserTitle;
};

// The system share sheet.
class IShareIntent {
public:
    virtual ~IShareIntent() = default;

    virtual void Share(const ShareRequest& request) = 0;
};

}  // namespace tindrel::engine
