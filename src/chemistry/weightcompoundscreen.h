#pragma once

// Weightcompound: the weight of one element in a compound sample.

namespace norq {

class ScreenCatalogue;

void registerWeightCompoundScreen(ScreenCatalogue& catalogue);

} // namespace norq
