#pragma once
// The nori wrapping station "包海苔" (names and layout: WrappingNames.h): three rice balls,
// each wrapped by sweeping round its left side, then its right side; each wrapped piece
// shrinks into its slot on the tray. The pieces stay in this scene: the gunkan station tops
// pieces of its own.
namespace stations::wrapping {

void BuildWrappingScene();

}  // namespace stations::wrapping
