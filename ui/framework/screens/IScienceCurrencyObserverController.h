#pragma once

namespace tindrel {

class CurrencyObserverView;

// A screen that shows the science currency with a view the currency's entity feeds.
class IScienceCurrencyObserverController {
public:
    virtual ~IScienceCurrencyObserverController() = default;
    virtual CurrencyObserverView& GetScienceObserverView() = 0;
};

}  // namespace tindrel
