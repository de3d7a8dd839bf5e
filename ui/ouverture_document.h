#pragma once
// Opening a file with the desktop's default application (help file, documents
// written by the program), and starting a program (the restart after a template
// import). Tests replace the opener and the launcher to record the calls.

#include <QString>
#include <functional>

class QObject;

// Hands the file to the desktop's default application without blocking the
// window: xdg-open runs with the path as its one argument, and `echec` runs on
// the GUI thread when the opening fails (xdg-open ends with a non-zero status,
// crashes or cannot start), at once or later, unless `contexte` (when given)
// was destroyed in the meantime. Without xdg-open, Qt's own desktop services
// open the file and their refusal is the failure.
//
// xdg-open may run the application in the foreground and end only when it
// closes: it is never killed, neither when the window that asked goes nor when
// the program ends.
void ouvrir_document(const QString& chemin, QObject* contexte, std::function<void()> echec);

// How many of those xdg-open are still running.
int ouvertures_en_cours();

// Tests replace the desktop's opener by one that answers at once: false is a
// failure, and `echec` runs before ouvrir_document returns. nullptr restores
// the desktop's opener.
using OuvreurDocument = bool (*)(const QString& chemin);
void definir_ouvreur_document(OuvreurDocument ouvreur);

// What to say when no application could open a document the program has on
// disk: `echec`, then a blank line, `annonce` and the document's path, so that
// the teacher can open it by hand.
QString message_document_non_ouvert(const QString& echec, const QString& annonce, const QString& chemin);

using LanceurProgramme = bool (*)(const QString& chemin);
// nullptr restores the launcher of a detached process.
void definir_lanceur_programme(LanceurProgramme lanceur);
bool lancer_programme(const QString& chemin);
