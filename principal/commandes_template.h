#pragma once
// The main window's commands on the Template folder itself ("Importer un
// template", "Exporter le template", "Supprimer le template") and the two
// referential viewers of "Memo référentiel" ("RAP", "Certification").

void importer_template();
void exporter_template();
void supprimer_template();
void afficher_RAP();
void afficher_certification();

// Connects these commands to the main window's menu items.
void brancher_commandes_template();
