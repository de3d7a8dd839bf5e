#pragma once
// Puts every global of the data layer back to its start-up value.

void reinitialiser_globales_donnees();
