#pragma once
// The money the lawn pays in, and the gems hidden in its grass.
//
// A bundle is a block of pressed grass — green, golden, or crystal — with the kind as its tag
// and the money the bank pays for it. Its trigger starts switched off and its appearance
// starts by itself once a patch has made it; the block's axes match the pile on the
// character's back (local z is its height, x its depth in a column).

#include "platform/core/Template.h"

enum class BundleKind { GreenDollar, Gold, Gem };

/// The bundle template of `kind`: "GreenDollar" 25 coins, "Gold" 50, "Gem" 100, five to a
/// column on the back.
platform::Template MoneyBundle(BundleKind kind);

/// A gem lying in the grass, worth one diamond; its trigger switches on 0.8 s after it shows.
platform::Template GemPickup();
