#pragma once
// The game program: parses the command line, sets up the engine and runs the frames.
namespace app {
int RunApp(int argc, char** argv);
}
