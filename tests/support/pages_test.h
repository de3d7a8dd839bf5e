#pragma once
// Puts every global of the program, data layer and windows, back to its
// start-up value.

void reinitialiser_globales();
