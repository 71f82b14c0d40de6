#pragma once
/// Which processor cores the game's threads run on.
///
/// The game's thread waits for the GL driver at the end of every frame. Woken on another core, it finds the
/// step's objects in the caches of the one it left and fetches them again from memory. What that costs
/// depends on the machine: on a shared virtual one, whose caches other work empties within a few
/// milliseconds whatever the game does, a step of the busiest level takes about a twentieth longer moved
/// than kept. `KeepThreadOnItsCore` keeps it where it runs: call it once the driver's threads exist (a
/// thread started later inherits the choice), after the window and before the first frame. Threads the
/// engine starts for work of their own (decoding a sound, baking the sky) call `LetThreadUseEveryCore`
/// first, so they spread as before.
/// Where the system refuses, threads simply go on as they were.

namespace engine {

void KeepThreadOnItsCore();
void LetThreadUseEveryCore();

}  // namespace engine
