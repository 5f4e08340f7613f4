#pragma once
// Which part of the mix a sound belongs to. Effects stack (a coin shower starts many at once),
// so they are summed and limited on a bus of their own before music and voice lines join them.
namespace engine {

enum class AudioBus { effects = 0, music = 1, voices = 2 };

}  // namespace engine
