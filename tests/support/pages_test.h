#pragma once
// Puts every global of the program, data layer and windows, back to its
// start-up value.

void reinitialiser_globales();

class QTemporaryDir;

// Makes the offscreen platform show one screen of 1024 x 768 at 96 dots per
// inch, the smallest the program accepts; call before the application object
// is made. The screen's description is written into `dossier`.
bool ecran_1024_sur_768(const QTemporaryDir& dossier);

// Deletes every window left (not the popups their widgets own).
void detruire_fenetres();
