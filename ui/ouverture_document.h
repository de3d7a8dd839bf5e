#pragma once
// Opening a file with the desktop's default application (help file, documents
// written by the program). Tests replace the opener to record the calls.

#include <QString>

using OuvreurDocument = bool (*)(const QString& chemin);
// nullptr restores the desktop's opener.
void definir_ouvreur_document(OuvreurDocument ouvreur);
bool ouvrir_document(const QString& chemin);
