#pragma once
// What a test in a browser page may ask the running game (tests/web/): the active scene and
// where a finger would touch a named object, the bot's own aim. In a page (web/) it answers
// through Module.sushiProbe(name); it only reads. Elsewhere (desktop/) there is nothing to set up.
namespace app {

void InstallPageProbe();

}  // namespace app
