#pragma once
// Opening a file with the desktop's default application (help file, documents
// written by the program), and starting a program (the restart after a template
// import). Tests replace the opener and the launcher to record the calls.

#include <QString>
#include <QStringList>

using OuvreurDocument = bool (*)(const QString& chemin);
// nullptr restores the desktop's opener.
void definir_ouvreur_document(OuvreurDocument ouvreur);
bool ouvrir_document(const QString& chemin);

// What to say when no application could open documents the program has on
// disk: `echec`, then a blank line, `annonce` and the documents' paths, one a
// line, so that the teacher can open them by hand.
QString message_document_non_ouvert(const QString& echec, const QString& annonce, const QStringList& chemins);

using LanceurProgramme = bool (*)(const QString& chemin);
// nullptr restores the launcher of a detached process.
void definir_lanceur_programme(LanceurProgramme lanceur);
bool lancer_programme(const QString& chemin);
