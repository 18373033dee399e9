#pragma once

class ScreenRegistry;

// Registers every screen the app has.
void registerAllScreens(ScreenRegistry& registry);
