// What the player may be asked after finishing a pack. Each prompt ends by calling `onDone`.
#pragma once

#include "engine/core/ref.h"

namespace pinloop {

// Starts a mail to us whose subject names the game, its version and the platform.
void OpenSupportMail();

// Leads a happy player to the store's review page and an unhappy one to a mail, until either has happened.
void TryRate(Action onDone);

// The place of a cross-promotion; there is none at present.
void TryCP(Action onDone);

}  // namespace pinloop
