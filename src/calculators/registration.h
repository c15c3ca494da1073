#pragma once

namespace norq {

class ScreenCatalogue;

// Every formula calculator, the physics and math main screens, Numerals and Chem2.
void registerCalculatorScreens(ScreenCatalogue& catalogue);

} // namespace norq
