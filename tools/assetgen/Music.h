// Looping background tracks: a chord progression with a generated melody, bass, pad, arpeggio
// and a soft drum kit, all rendered so that the end flows straight into the start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Synth.h"

namespace assetgen {

struct Chord {
    int degree = 0;  // 0 = I .. 6 = VII of the scale
    bool seventh = false;
};

struct MusicRecipe {
    double tempo = 110;  // beats per minute, four beats a bar
    int bars = 16;
    int keyMidi = 72;  // tonic of the melody's register
    std::vector<int> scale = {0, 2, 4, 5, 7, 9, 11};
    std::vector<Chord> progression = {{0, false}, {4, false}, {5, false}, {3, false}};
    int chordBars = 1;
    std::string form = "AABA";  // one letter per section; equal letters share a tune
    enum class Feel { calm, even, bouncy } feel = Feel::even;
    bool pentatonic = false;
    double swing = 0;
    std::optional<Wave> lead = Wave::triangle;
    std::optional<Wave> bass = Wave::pluck;
    std::optional<Wave> pad = Wave::flute;
    std::optional<Wave> arp;
    double leadVolume = 0.8;
    double bassVolume = 0.5;
    double padVolume = 0.18;
    double arpVolume = 0.25;
    double drumVolume = 0.5;
    std::string kick = "x.......x.......";
    std::string snare = "....x.......x...";
    std::string hat = "..x...x...x...x.";
    std::string shaker;
    std::string block;
    std::string bassPattern = "r...f...";
    std::string arpPattern = "0.1.2.1.0.1.2.1.";
    bool fills = true;
    std::uint64_t seed = 1;
    double gain = 0.85;

    double Duration() const { return bars * 4 * 60.0 / tempo; }
};

struct MusicLimits {
    double minSeconds = 20;
    double maxSeconds = 60;
};

std::optional<MusicRecipe> ParseMusicRecipe(std::string_view text, const MusicLimits& limits,
                                            std::string& error);

// Exactly Duration() long; playing it in a loop has no seam.
Samples RenderMusic(const MusicRecipe& recipe);

}  // namespace assetgen
