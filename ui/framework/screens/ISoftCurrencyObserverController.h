#pragma once

namespace tindrel {

class CurrencyObserverView;

// A screen that shows the soft currency with a view the currency's entity feeds.
class ISoftCurrencyObserverController {
public:
    virtual ~ISoftCurrencyObserverController() = default;
    virtual CurrencyObserverView& GetSoftObserverView() = 0;
};

}  // namespace tindrel
