#pragma once

#include <string>

#include "platform/ui/audio/AudioClip.h"

namespace tindrel::ui {

// Sounds made at load time in place of recorded ones, so no sound file is ever
// needed: each is a short sine tone, faded in and out so that it does not click.

// A tone of `seconds` at `frequency` hertz (0: a pitch taken from the name, so
// different names sound different and the same name always the same).
AudioClip SynthesiseTone(std::string name, float seconds, float frequency = 0.0f, int sampleRate = 22050);

// The sound of a clip nobody provides: two high beeps, unlike any named tone.
AudioClip SynthesiseMissingClip(std::string name, int sampleRate = 22050);

// The pitch SynthesiseTone gives a name: two octaves of semitones from 220 Hz.
float ToneFrequencyOf(const std::string& name);

}  // namespace tindrel::ui
