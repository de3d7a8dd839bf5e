#pragma once

class QApplication;

// Sets the colours and flags of the program's first steps.
void initialisation_application();

// Start-up: French translations, the screen check, every window created, the
// main window shown. Returns false when the program must end at once.
bool demarrer_programme(QApplication& app);
