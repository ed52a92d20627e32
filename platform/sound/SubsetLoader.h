// A FluidSynth soundfont loader that loads a soundfont with only the presets of one program
// (SoundfontSubset), so that the synthesizer holds no structures for the presets and
// instruments it does not play. A name made by SubsetName is loaded so; any other name is loaded
// as the whole file. FluidSynth reads the samples through this loader too, when a preset is
// chosen.
#pragma once

#include <fluidsynth.h>

#include <optional>
#include <string>

namespace winmm {

std::string SubsetName(const std::string& path, int program);

struct SubsetOf {
    std::string path;
    int program;
};
// What a name made by SubsetName names; none for any other name.
std::optional<SubsetOf> ParseSubsetName(const std::string& name);

// Owned by the synthesizer it is added to (fluid_synth_add_sfloader).
fluid_sfloader_t* NewSubsetLoader(fluid_settings_t* settings);

}  // namespace winmm
