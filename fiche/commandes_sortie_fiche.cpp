// The main window's commands that take the work sheet out of the program:
// the print preview, printing and the word-processor export.

#include <QPrinter>

#include "core/variablesbepseid.h"
#include "fiche/apercu_fiche.h"
#include "fiche/dessin_fiche.h"
#include "fiche/export_fiche_word.h"
#include "fiche/fiche.h"
#include "principal/Ecran_principal.h"
#include "ui/dialogues.h"

void TForm1::Imprimer1Click()
{
    QPrinter imprimante(QPrinter::HighResolution);
    preparer_imprimante_fiche(imprimante);
    if (!dialogues::choisir_imprimante(imprimante, this))
        return;
    if (Form7)
        Form7->copier_fiche();
    imprimer_fiche(imprimante, fiche_courante);
}

void TForm1::Aperuavantimpression1Click()
{
    if (Form7)
        Form7->copier_fiche();
    afficher_apercu_fiche();
}

void TForm1::ExporterdansWord1Click()
{
    exporter_fiche_Word(this);
}
