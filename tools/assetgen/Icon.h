#pragma once
// The game's application icon, drawn in code (a piece of salmon nigiri on an orange plate) and
// written as a PNG: the desktop entry and the package show it.
#include <string>

namespace assetgen {

// Draws the icon `sizePixels` square and writes it to `path`. False (and `error` set) when the
// file cannot be written. A `maskable` icon (for a phone's home screen, which cuts it to its own
// shape) is all plate, edge to edge, with the sushi inside the middle 80 %, the part every
// mask leaves.
bool WriteIcon(const std::string& path, int sizePixels, std::string& error, bool maskable = false);

}  // namespace assetgen
