#pragma once

#include <functional>

namespace tavrin {

// Closes every window of the program, letting each run its own closing steps,
// then ends the process with status 0 (by leaving the event loop; nothing is
// saved). Tests replace the last step to stay alive.
void EndApplication();

void SetProcessEnder(std::function<void()> ender);

} // namespace tavrin
