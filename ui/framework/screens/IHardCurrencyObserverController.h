#pragma once

namespace tindrel {

class CurrencyObserverView;

// A screen that shows the hard currency with a view the currency's entity feeds.
class IHardCurrencyObserverController {
public:
    virtual ~IHardCurrencyObserverController() = default;
    virtual CurrencyObserverView& GetHardObserverView() = 0;
};

}  // namespace tindrel
