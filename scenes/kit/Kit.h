#pragma once

// The widgets that every screen is put together from. Each function adds one under `parent`, centred on `at`, in
// canvas units, and returns the part that behaviour binds to.

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Dialog.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Gauges.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Wallet.h"
