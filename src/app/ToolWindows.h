#pragma once

namespace torvane {

struct AppContext;

// Tells the window registry how to make every window of the program, by its form name.
void registerToolWindows(AppContext& context);

}  // namespace torvane
