/*
 * A MIDI output device that forwards to the FluidSynth engine. After Close it arms a delayed
 * action that releases the audio, and that action is cancelled if Open comes first.
 */
#include "SynthDevice.h"

namespace winmm {

SynthDevice::SynthDevice(SynthConfig config)
    : engine_(std::move(config.engine)),
      audioRelease_(config.audioReleaseDelay, [this] { engine_.ReleaseAudioIfClosed(); }) {}

void SynthDevice::Prepare() {
    engine_.Prepare();
}

MMRESULT SynthDevice::Open() {
    // Cancels a release still pending from the last Close, so an open soon after a close keeps the
    // audio.
    audioRelease_.Disarm();
    return engine_.Open();
}

void SynthDevice::Send(std::uint32_t message) {
    engine_.Send(message);
}

std::string SynthDevice::OpenFailure() const {
    const std::string why = engine_.OpenFailure();
    // An empty reason means no failure and stays empty, without the prefix.
    return why.empty() ? why : "synthesizer: " + why;
}

void SynthDevice::Close() {
    engine_.Close();
    audioRelease_.Arm();
}

}  // namespace winmm
