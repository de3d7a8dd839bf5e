#pragma once
// Whole-folder work on a Template: counting and deleting its files, exporting
// it to another folder, and importing another template into an empty one.
// Folders are given with or without a final separator.

#include <QString>
#include <QStringList>

// Entries of the folder, files and subfolders alike, hidden ones included
// ("." and ".." excepted); 0 for a missing folder.
int compter_fichiers(const QString& dossier);

// Deletes every file of the folder (hidden ones and links included), never a
// folder; returns how many were deleted.
int effacer_fichiers(const QString& dossier);

// Whether chemin is dossier itself or lies inside it, once links are resolved
// (chemin need not exist yet).
bool chemin_dans_dossier(const QString& chemin, const QString& dossier);

// Copies the folder source into destination, giving destination/<name of
// source>/... with every subfolder. Each file is written whole. False on any
// failure, and when destination lies inside source.
bool copier_template(const QString& source, const QString& destination);

// The import needs an empty template: no entry in the folder but its
// Resultats_attendus folder, and no entry in that one. A missing folder
// counts as empty.
bool template_importable(const QString& dossier_template);

// A chosen folder is a template when its name ends with "Template" (exact case).
bool dossier_est_template(const QString& chemin);

// Copies the entries of source that are not folders and whose name ends
// exactly with ".txt" into destination, replacing files there; returns the
// source paths that could not be copied.
QStringList copier_fichiers_txt(const QString& source, const QString& destination);

// The whole import copy: the chosen folder's text files into the program's
// Template folder, then those of its Resultats_attendus folder into the
// Template's own. Returns the files that could not be copied.
QStringList importer_fichiers_template(const QString& source, const QString& dossier_template);

// The short competence list: every line after the first, as its shown code
// (code_competence_affiche), a space and its definition.
QStringList liste_competences_courte(const QStringList& lignes);
