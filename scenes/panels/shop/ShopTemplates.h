#pragma once

class Object;

// The panels that sell something.
Object& BuildStorePanel(Object& parent);
Object& BuildLivesPanel(Object& parent);
Object& BuildPiggyPanel(Object& parent);
Object& BuildBoosterPanel(Object& parent);

// The two that confirm: what the host's store has sold, and every other purchase or reward.
Object& BuildPurchasePanel(Object& parent);
Object& BuildSuccessPanel(Object& parent);
