#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tutorial/CurrentTutorialInfoVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Where the finger of one step starts and ends, by element name. Image is
// carried with the data; nothing reads it.
struct FingerStepDataVo {
    std::string Step;
    std::string Image;
    std::string StartPosition;
    std::string EndPosition;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Step", &FingerStepDataVo::Step), json::Field("Image", &FingerStepDataVo::Image),
                            json::Field("StartPosition", &FingerStepDataVo::StartPosition),
                            json::Field("EndPosition", &FingerStepDataVo::EndPosition));
    }
};

struct TutorialFingerDataVo {
    std::string TutorialName;
    std::vector<FingerStepDataVo> FingerSteps;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("TutorialName", &TutorialFingerDataVo::TutorialName),
                            json::Field("FingerSteps", &TutorialFingerDataVo::FingerSteps));
    }
};

// The fingers' authored content: per tutorial, the finger of each step.
class TutorialFingersDb {
public:
    static constexpr std::string_view TableName = "tutorial_fingers_config";
    static std::shared_ptr<TutorialFingersDb> ReadJson(std::string_view text);

    // The first step of that name in the first tutorial of that name; a
    // missing tutorial or step fails naming what is missing.
    const FingerStepDataVo& Get(std::string_view tutorial, std::string_view step) const;
    const FingerStepDataVo& Get(const CurrentTutorialInfoVo& current) const { return Get(current.Tutorial, current.Step); }

    std::vector<TutorialFingerDataVo> Fingers;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Fingers", &TutorialFingersDb::Fingers)); }
};

}  // namespace tindrel
