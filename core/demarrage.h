#pragma once

class QApplication;

// Start-up: the program folder, the French translations, the reset record.
// Returns false when the program must end at once.
bool demarrer_programme(QApplication& app);
