#pragma once
// For tests only (the game never calls it): puts every shared variable back to its starting
// value, empties the hint and panel handles and the rewarded-video listener.
void resetSharedStateForTests();
